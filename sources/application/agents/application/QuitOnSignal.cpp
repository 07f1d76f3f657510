#include "QuitOnSignal.h"

#include "Vtl15CamApplication.h"
#include "Vtl15CeaArchiverTRVAR20.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QSocketNotifier>

#include <atomic>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace Vtl15 {

namespace {

int gSignalSockets[2] = {-1, -1};
const int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
std::atomic<bool> gSignalled{false};

} // namespace

QuitOnSignal::QuitOnSignal(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalSockets) != 0) {
        qWarning() << "unable to watch quit signals";
        return;
    }
    m_notifier = new QSocketNotifier(gSignalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignal::slotSignalled);
    struct sigaction action = {};
    action.sa_handler = &QuitOnSignal::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    // Work that holds up the event loop, as the search through a large damaged archive does,
    // ends on a quit signal.
    Vtl15CeaArchiverTRVAR20::setScanStopCheck(&QuitOnSignal::isSignalled);
}

QuitOnSignal::~QuitOnSignal()
{
    Vtl15CeaArchiverTRVAR20::setScanStopCheck(nullptr);
    for (int signal : kSignals)
        ::signal(signal, SIG_DFL);
    for (int& socket : gSignalSockets) {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }
}

void QuitOnSignal::handle(int)
{
    // Seen at once by work that runs beneath the event loop (a lock-free store).
    gSignalled = true;
    const char byte = 1;
    const ssize_t written = ::write(gSignalSockets[0], &byte, sizeof(byte));
    (void)written;
}

void QuitOnSignal::slotSignalled()
{
    char byte = 0;
    const ssize_t read = ::read(gSignalSockets[1], &byte, sizeof(byte));
    (void)read;
    m_requested = true;
    gSignalled = true;
    // Also a signal that comes before the event loop runs, or while a message of the start-up
    // waits for an answer, ends it.
    Vtl15CamApplication::exitProgram(0);
}

bool QuitOnSignal::isSignalled()
{
    return gSignalled;
}

} // namespace Vtl15
