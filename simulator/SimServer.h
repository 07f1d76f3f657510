#pragma once

#include "SimOptions.h"
#include "SimTelegramCounter.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class QTcpServer;

namespace Vtl {

class SimDiscoveryResponder;
class SimPeer;
class SimPtyLink;
class SimR26Peer;
class SimR35Analyzer;

// One run of the simulator: the analyzers of the options (R35 family, or R26 family by model)
// behind their links (a TCP server or a
// pseudo-terminal each), the shared fault plan and telegram counter. Lives on one thread (the
// program's main thread, or the thread of SimThread); the analyzers, the fault plan and the
// counter may be read and changed from any thread.
class SimServer : public QObject
{
    Q_OBJECT

public:
    // A pseudo-terminal dropped by a fault comes back after this pause, under a new name.
    static constexpr int kReopenPauseMs = 200;

    explicit SimServer(const SimOptions& options, QObject* parent = nullptr);
    ~SimServer() override;

    // Opens every link; false (with a warning) when one cannot be opened.
    bool start();
    // Closes every link.
    void stop();
    // Analyzers in mass-storage mode come back on their links (a pty under a new name).
    void leaveMassStorage();
    bool isInMassStorage(int analyzer) const;

    // "listening tcp 127.0.0.1:4001", "listening pty /dev/pts/7", one line per link, and
    // "listening udp 127.0.0.1:4003" for the discovery responder.
    QStringList endpoints() const;
    // The TCP port or pty path of analyzer i, as it is now; empty before start.
    QString endpoint(int analyzer) const;
    int analyzerCount() const { return int(m_analyzers.size()); }
    // Null for an analyzer of the R26 family.
    SimR35Analyzer* analyzer(int i) const;
    // The R26-family peer of analyzer i; null for an analyzer of the R35 family.
    SimR26Peer* r26Peer(int i) const;
    // The models played with the R26 protocol: OQT-R26, OQT-R26K, OQT-R26Kx.
    static bool isR26Model(const QString& model);
    SimFaultPlan& faults() { return m_options.faults; }
    SimTelegramCounter& counter() { return m_counter; }

signals:
    // One endpoint line, when a link opens (again).
    void listening(const QString& line);
    // Analyzer i went into mass-storage mode (its link is gone); folder is its card, empty when
    // the run has none.
    void massStorageEntered(int analyzer, const QString& folder);

private:
    struct Slot;

    // The card of the first analyzer in its family's layout.
    bool writeCard() const;
    bool openPty(int index);
    bool openTcp(int index);
    bool openDiscovery();
    void announce(int index, const QString& line);
    void enterMassStorage(int index);

    SimOptions m_options;
    SimTelegramCounter m_counter;
    std::vector<std::unique_ptr<SimR35Analyzer>> m_analyzers;
    std::vector<std::unique_ptr<SimPeer>> m_peers;
    std::vector<QString> m_endpoints;
    std::vector<SimPtyLink*> m_ptys;
    std::vector<QTcpServer*> m_tcpServers;
    std::vector<bool> m_massStorage;
    SimDiscoveryResponder* m_discovery = nullptr;
    QString m_discoveryLine;
    int m_nextLinkId = 1;
    bool m_stopping = false;
};

} // namespace Vtl
