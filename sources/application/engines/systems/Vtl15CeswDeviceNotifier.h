#pragma once

#include "Vtl15IesDeviceNotifier.h"

#include <QtCore/QMetaObject>
#include <QtCore/QMutex>
#include <QtCore/QPointer>

namespace Vtl15 {

class Vtl15CeswDeviceNotifierWindow;

// A device notifier that lends the program's notifier window its reports: the user gives it the
// window, connects to signalDeviceChanged and enables it; from then on every change the window
// sees arrives here until disable or destruction. The window is not owned. Any thread: the
// window signals in the GUI thread, a notifier living in another thread receives queued.
class Vtl15CeswDeviceNotifier : public Vtl15IesDeviceNotifier
{
    Q_OBJECT

public:
    explicit Vtl15CeswDeviceNotifier(QObject* parent = nullptr);
    // Disables, then forgets the window.
    ~Vtl15CeswDeviceNotifier() override;

    // False with "NotifierWindow already set" when a window is held (the first one stays).
    bool setWindow(Vtl15CeswDeviceNotifierWindow* window);

    // False with "NotifierWindow not set" without a window (never set or destroyed meanwhile).
    // Enabling an enabled notifier changes nothing: each change arrives once.
    bool enable() override;
    // Stops this notifier's reports; true.
    bool disable() override;

    // The program's notifier window for the notifiers of lower layers (the download
    // controllers): the long-lived dialogs factory's window once it is created, null before and
    // after it is gone. Any thread.
    static Vtl15CeswDeviceNotifierWindow* programWindow();
    static void setProgramWindow(Vtl15CeswDeviceNotifierWindow* window);
    // Called by a window that goes away.
    static void forgetProgramWindow(Vtl15CeswDeviceNotifierWindow* window);

private:
    QMutex m_lock;
    QPointer<Vtl15CeswDeviceNotifierWindow> m_window;
    QMetaObject::Connection m_relay;
    bool m_enabled = false;
};

} // namespace Vtl15
