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

// The presenter's settings are edited on its own thread, so they are copied there, waiting a
// bounded time; without a presenter or in time, the empty value (and a warning naming what).
template <typename Value>
Value readOnPresenterThread(std::function<Value(Vtl15CagPresenterMedia*)> read, const char* what)
{
    Vtl15CagPresenterMedia* presenter = Vtl15CagPresenterMedia::instance();
    if (presenter == nullptr)
        return Value();
    if (QThread::currentThread() == presenter->thread())
        return read(presenter);
    const auto copy = std::make_shared<Value>();
    const auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        presenter,
        [presenter, read, copy, done] {
            *copy = read(presenter);
            done->release();
        },
        Qt::QueuedConnection);
    if (!done->tryAcquire(1, kSerialMediumReadTimeoutMs)) {
        qWarning() << what << "not read in time. Status:" << statusToString(Status_TimedOut);
        return Value();
    }
    return *copy;
}

Vtl15CpdSerial presenterSerialMedium()
{
    return readOnPresenterThread<Vtl15CpdSerial>(
        [](Vtl15CagPresenterMedia* presenter) {
            return Vtl15CpdSerial(presenter->media()->serial());
        },
        "serial medium settings");
}

QList<Vtl15CpdSerialPortItem> presenterRememberedPorts()
{
    return readOnPresenterThread<QList<Vtl15CpdSerialPortItem>>(
        [](Vtl15CagPresenterMedia* presenter) { return presenter->media()->serialPort().items(); },
        "remembered serial port settings");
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
