#include "SerialMediumLookup.h"

#include "SerialMediumSource.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CpdSerialPort.h"
#include "Vtl15Status.h"

#include <QtCore/QDebug>
#include <QtCore/QMetaObject>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>

#include <functional>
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

QList<Vtl15CpdSerialPortItem> presenterRememberedPorts()
{
    Vtl15CagPresenterMedia* presenter = Vtl15CagPresenterMedia::instance();
    if (presenter == nullptr)
        return {};
    if (QThread::currentThread() == presenter->thread())
        return presenter->media()->serialPort().items();
    const auto copy = std::make_shared<QList<Vtl15CpdSerialPortItem>>();
    const auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        presenter,
        [presenter, copy, done] {
            *copy = presenter->media()->serialPort().items();
            done->release();
        },
        Qt::QueuedConnection);
    if (!done->tryAcquire(1, kSerialMediumReadTimeoutMs)) {
        qWarning() << "remembered serial port settings not read in time. Status:"
                   << statusToString(Status_TimedOut);
        return {};
    }
    return *copy;
}

// The media settings and the configuration file are changed on the presenter's thread; a scan on
// another thread hands the change over without waiting for it.
void onPresenterThread(std::function<void(Vtl15CagPresenterMedia*)> change)
{
    Vtl15CagPresenterMedia* presenter = Vtl15CagPresenterMedia::instance();
    if (presenter == nullptr)
        return;
    if (QThread::currentThread() == presenter->thread()) {
        change(presenter);
        return;
    }
    QMetaObject::invokeMethod(
        presenter, [presenter, change] { change(presenter); }, Qt::QueuedConnection);
}

void presenterRemember(const Vtl15CpdSerialPortItem& item)
{
    onPresenterThread(
        [item](Vtl15CagPresenterMedia* presenter) { presenter->media()->serialPort().add(item); });
}

void presenterStore()
{
    onPresenterThread([](Vtl15CagPresenterMedia*) {
        const Status stored = Vtl15CagConfigurationTracker::instance()->saveSerialPortSettings();
        if (stored != Status_Ok)
            qWarning() << "remembered serial port settings not stored. Status:"
                       << statusToString(stored);
    });
}

} // namespace

void installSerialMediumLookup()
{
    setSerialMediumSource(presenterSerialMedium);
    SerialPortMemory memory;
    memory.remembered = presenterRememberedPorts;
    memory.remember = presenterRemember;
    memory.store = presenterStore;
    setSerialPortMemory(std::move(memory));
}

} // namespace Vtl15
