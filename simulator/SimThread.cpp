/*
 * Runs a SimServer on a thread of its own and gives other threads blocking access to it. Calls
 * that touch links go through callOn, which posts them to the server's event loop and waits with a
 * time limit. The getters for analyzers, peers, faults and counter return pointers directly, and
 * these are valid only until stop deletes the server.
 */
#include "SimThread.h"

#include "SimServer.h"

#include <QtCore/QMetaObject>
#include <QtCore/QSemaphore>

#include <functional>
#include <memory>

namespace Vtl {

namespace {

// Runs fn on the thread of context and waits for it at most timeoutMs; fallback when it did not
// run in time. The result travels through shared state, so a late run writes nowhere it must not.
template <typename T>
T callOn(QObject* context, std::function<T()> fn, T fallback, int timeoutMs)
{
    struct State
    {
        QSemaphore done;
        T result;
    };
    auto state = std::make_shared<State>();
    state->result = fallback;
    // Called from the context's own thread this runs fn directly, so the wait below cannot block
    // on itself.
    QMetaObject::invokeMethod(context, [state, fn] {
        state->result = fn();
        state->done.release();
    });
    // A timeout does not cancel fn, which may still run later; it must therefore not refer to the
    // caller's locals.
    if (!state->done.tryAcquire(1, timeoutMs)) {
        qWarning("the simulator thread did not answer in time");
        return fallback;
    }
    return state->result;
}

constexpr int kCallTimeoutMs = 5000;

} // namespace

SimThread::SimThread(const SimOptions& options)
    : m_options(options)
{
    m_thread.setObjectName(QStringLiteral("simulator"));
}

SimThread::~SimThread()
{
    stop();
}

bool SimThread::start()
{
    if (m_server != nullptr)
        return true;
    m_thread.start();
    // Made without a parent, because a QObject that has one cannot be moved to another thread.
    auto* server = new SimServer(m_options);
    server->moveToThread(&m_thread);
    // Set before the outcome is known, so that stop can clean up after a failed start.
    m_server = server;
    const bool started = callOn<bool>(
        server, [server] { return server->start(); }, false, kStartTimeoutMs);
    if (!started)
        stop();
    return started;
}

void SimThread::stop()
{
    if (m_server != nullptr) {
        SimServer* server = m_server;
        m_server = nullptr;
        callOn<bool>(
            server,
            [server] {
                // Deleted on its own thread, where its sockets and timers live; this needs the
                // event loop, so it comes before quit.
                delete server;
                return true;
            },
            false, kStopTimeoutMs);
    }
    if (m_thread.isRunning()) {
        m_thread.quit();
        if (!m_thread.wait(kStopTimeoutMs))
            qWarning("the simulator thread did not stop in time");
    }
}

QString SimThread::endpoint(int analyzer) const
{
    if (m_server == nullptr)
        return QString();
    SimServer* server = m_server;
    return callOn<QString>(
        server, [server, analyzer] { return server->endpoint(analyzer); }, QString(),
        kCallTimeoutMs);
}

QStringList SimThread::endpoints() const
{
    if (m_server == nullptr)
        return QStringList();
    SimServer* server = m_server;
    return callOn<QStringList>(
        server, [server] { return server->endpoints(); }, QStringList(), kCallTimeoutMs);
}

void SimThread::leaveMassStorage()
{
    if (m_server == nullptr)
        return;
    SimServer* server = m_server;
    callOn<bool>(
        server,
        [server] {
            server->leaveMassStorage();
            return true;
        },
        false, kCallTimeoutMs);
}

bool SimThread::isInMassStorage(int analyzer) const
{
    if (m_server == nullptr)
        return false;
    SimServer* server = m_server;
    return callOn<bool>(
        server, [server, analyzer] { return server->isInMassStorage(analyzer); }, false,
        kCallTimeoutMs);
}

SimR35Analyzer* SimThread::analyzer(int i) const
{
    // Needs no hop to the other thread, as the server fills its analyzer list only in its
    // constructor.
    return m_server != nullptr ? m_server->analyzer(i) : nullptr;
}

SimR26Peer* SimThread::r26Peer(int i) const
{
    return m_server != nullptr ? m_server->r26Peer(i) : nullptr;
}

SimFaultPlan* SimThread::faults() const
{
    return m_server != nullptr ? &m_server->faults() : nullptr;
}

SimTelegramCounter* SimThread::counter() const
{
    return m_server != nullptr ? &m_server->counter() : nullptr;
}

} // namespace Vtl
