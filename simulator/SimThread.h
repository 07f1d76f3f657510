#pragma once

#include "SimOptions.h"

#include <QtCore/QStringList>
#include <QtCore/QThread>

namespace Vtl {

class SimR26Peer;
class SimR35Analyzer;
class SimServer;
class SimTelegramCounter;

// Runs a simulator inside the calling process, on a thread of its own, so that a test can talk
// to it through the real transports and read or change its state directly. start() and stop()
// belong to the thread that created the object; the analyzers, the fault plan and the counter
// it hands out are thread-safe.
class SimThread
{
public:
    // How long start() waits for the card to be written (the recorded days of --recording-days
    // with all the norm's statistics take seconds a week) and the links to open, and stop() for
    // the thread to end.
    static constexpr int kStartTimeoutMs = 60000;
    static constexpr int kStopTimeoutMs = 5000;

    explicit SimThread(const SimOptions& options);
    ~SimThread();
    SimThread(const SimThread&) = delete;
    SimThread& operator=(const SimThread&) = delete;

    // False when a link could not be opened or the thread did not start in time.
    bool start();
    void stop();

    // As SimServer::endpoint, read on the simulator's thread.
    QString endpoint(int analyzer = 0) const;
    QStringList endpoints() const;
    // As SimServer::leaveMassStorage, on the simulator's thread.
    void leaveMassStorage();
    bool isInMassStorage(int analyzer = 0) const;
    // Null before start.
    SimR35Analyzer* analyzer(int i = 0) const;
    // The R26-family analyzer i; null before start and for an analyzer of the R35 family.
    SimR26Peer* r26Peer(int i = 0) const;
    SimFaultPlan* faults() const;
    SimTelegramCounter* counter() const;

private:
    SimOptions m_options;
    QThread m_thread;
    SimServer* m_server = nullptr;
};

} // namespace Vtl
