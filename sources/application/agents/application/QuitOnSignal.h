#pragma once

#include <QtCore/QObject>

class QSocketNotifier;

namespace Vtl15 {

// Ends the event loop cleanly (aboutToQuit and all) when the process gets SIGTERM, SIGINT or
// SIGHUP, instead of dying in the middle of a write. The handler only writes a byte to a socket
// pair; the quit happens in the GUI thread. One object per process, made in main.
class QuitOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

    // A signal came; a quit asked for before the event loop runs is lost by Qt, so main checks
    // this before it enters the loop.
    bool isRequested() const { return m_requested; }
    // A quit signal came to this process (read by work that runs beneath the event loop and
    // must end on its own, such as the scripted runs).
    static bool isSignalled();

private:
    static void handle(int signal);
    void slotSignalled();

    QSocketNotifier* m_notifier = nullptr;
    bool m_requested = false;
};

} // namespace Vtl15
