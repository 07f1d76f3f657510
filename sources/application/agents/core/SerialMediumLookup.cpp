#include "SerialMediumLookup.h"

#include "SerialMediumSource.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15Status.h"

#include <QtCore/QDebug>
#include <QtCore/QMetaObject>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>

#include <memory>

namespace Vtl15 {

namespace {

// The presenter's settings are edited on its own thread, so they are copied there.
Vtl15CpdSerial presenterSerialMedium()
{
    Vtl15CagPresenterMedia* presenter = Vtl15CagPresenterMedia::instance();
    if (presenter == nullptr)
        return Vtl15CpdSerial();
    if (QThread::currentThread() == presenter->thread())
        return Vtl15CpdSerial(presenter->media()->serial());
    const auto copy = std::make_shared<Vtl15CpdSerial>();
    const auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        presenter,
        [presenter, copy, done] {
            *copy = presenter->media()->serial();
            done->release();
        },
        Qt::QueuedConnection);
    if (!done->tryAcquire(1, kSerialMediumReadTimeoutMs)) {
        qWarning() << "serial medium settings not read in time. Status:"
                   << statusToString(Status_TimedOut);
        return Vtl15CpdSerial();
    }
    return Vtl15CpdSerial(*copy);
}

} // namespace

void installSerialMediumLookup()
{
    setSerialMediumSource(presenterSerialMedium);
}

} // namespace Vtl15
