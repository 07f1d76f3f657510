/*
 * Plays one simulator run: the constructor builds a peer per configured analyzer, start writes the
 * card folder and opens one pty or TCP server per analyzer plus the optional discovery responder,
 * and stop takes the links down. The per-analyzer vectors run in parallel, so one index means the
 * same analyzer in each. Peers live as long as the server while links come and go, so a reopened
 * link talks to the same peer as before. Opened links are published through announce; their
 * closing and mass-storage requests come back as signals, and m_stopping and m_massStorage decide
 * whether a pty is replugged.
 */
#include "SimServer.h"

#include "SimCard.h"
#include "SimDiscoveryResponder.h"
#include "SimLinuxMeterCard.h"
#include "SimPortRegistry.h"
#include "SimPtyLink.h"
#include "SimR26Card.h"
#include "SimR26Peer.h"
#include "SimR35Analyzer.h"
#include "SimR35Peer.h"
#include "SimRecordingCard.h"
#include "SimTcpLink.h"

#include "RecordingFolderModels.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

namespace Vtl {

namespace {

// The synthetic recording of the card starts on 1 January of this year.
constexpr int kRecordingYear = 2026;

} // namespace

SimServer::SimServer(const SimOptions& options, QObject* parent)
    : QObject(parent)
    , m_options(options)
{
    // Setting a path writes the file at once, so a reader finds zero counts even before the first
    // telegram.
    m_counter.setFilePath(options.counterFile);
    // The peers and analyzers get pointers to the fault plan in m_options, not in the
    // constructor's argument, so that the pointers hold as long as the server does.
    for (const SimR35Identity& identity : m_options.analyzers) {
        if (isR26Model(identity.model)) {
            auto peer = std::make_unique<SimR26Peer>(identity, &m_options.faults, &m_counter);
            peer->setAnalyzerState(m_options.analyzerState);
            // The run has one card, and it goes to analyzer 0; the vector is still empty only on
            // the first pass.
            if (m_peers.empty())
                peer->setCardFolder(m_options.cardFolder);
            m_peers.push_back(std::move(peer));
            // The null entry keeps the indexes aligned and marks the analyzer as R26 for r26Peer.
            m_analyzers.push_back(nullptr);
        } else {
            auto analyzer =
                std::make_unique<SimR35Analyzer>(identity, &m_options.faults, &m_counter);
            analyzer->setAnalyzerState(m_options.analyzerState);
            analyzer->setFirmwareQuietMs(m_options.firmwareQuietMs);
            // m_analyzers also holds the null entries of R26 analyzers, so it is empty only for
            // index 0, whatever family came before.
            if (m_analyzers.empty())
                analyzer->setCardFolder(m_options.cardFolder);
            // The peer keeps working with this raw pointer after the move below, since moving a
            // unique_ptr leaves the object where it is. m_peers is declared after m_analyzers and
            // so is destroyed first.
            m_peers.push_back(std::make_unique<SimR35Peer>(analyzer.get(), &m_counter));
            m_analyzers.push_back(std::move(analyzer));
        }
        m_endpoints.emplace_back();
        m_ptys.push_back(nullptr);
        m_tcpServers.push_back(nullptr);
        m_massStorage.push_back(false);
    }
}

bool SimServer::isR26Model(const QString& model)
{
    return model.startsWith(QLatin1String("OQT-R26"), Qt::CaseInsensitive);
}

SimServer::~SimServer()
{
    // The links are children of this object and use the peers, so they must go here: QObject would
    // delete them only after the members, peers included, are gone.
    stop();
}

bool SimServer::writeCard() const
{
    // The card takes the identity of analyzer 0, so a run with a card folder needs at least one
    // analyzer.
    const SimR35Identity& identity = m_options.analyzers.first();
    if (isR26Model(identity.model))
        return SimR26Card::generate(m_options.cardFolder, identity, m_options.seed,
                                    m_options.recordings, m_options.identityKey);
    // The Linux-based meters keep their identity block below REG/; without a key only the
    // folder is made (their recordings come with --recording-days).
    if (Vtl15::hasRecordingFolders(identity.model))
        return m_options.identityKey.isEmpty()
            ? QDir().mkpath(m_options.cardFolder)
            : SimLinuxMeterCard::generate(m_options.cardFolder, identity, m_options.identityKey);
    // Each model's card has the names of the program's layout of it (its own log, its points).
    return SimCard::generate(m_options.cardFolder, identity, m_options.seed, m_options.recordings,
                             m_options.identityKey, SimCard::programLayout(identity.model));
}

bool SimServer::start()
{
    // Cleared so that a start after a stop replugs dropped ptys again.
    m_stopping = false;
    if (!m_options.cardFolder.isEmpty() && !writeCard())
        return false;
    if (!m_options.cardFolder.isEmpty() && m_options.recordingDays > 0) {
        const QDate firstDay(kRecordingYear, 1, 1);
        const SimR35Identity& identity = m_options.analyzers.first();
        if (!SimRecordingCard::writeDays(m_options.cardFolder, identity, m_options.identityKey,
                                         firstDay, m_options.recordingDays,
                                         m_options.recordingMains, m_options.recordingNorm, false,
                                         m_options.recordingWaveforms, m_options.recordingData))
            return false;
        // A simulated model hands the same recording over from its data folder, its point as
        // the frame its link exchanges.
        const QString data = SimCard::simulatorDataFolder(identity.model);
        // An empty name means the model has no data folder, and the card alone is enough.
        if (!data.isEmpty()
            && !SimRecordingCard::writeDays(QDir(m_options.cardFolder).filePath(data), identity,
                                            m_options.identityKey, firstDay,
                                            m_options.recordingDays, m_options.recordingMains,
                                            m_options.recordingNorm, true,
                                            m_options.recordingWaveforms, m_options.recordingData))
            return false;
    }
    for (int i = 0; i < analyzerCount(); ++i) {
        const bool opened =
            m_options.transport == SimOptions::Transport_Pty ? openPty(i) : openTcp(i);
        // One failed link closes those opened before it, so a failed start leaves no link behind;
        // card files already written stay.
        if (!opened) {
            stop();
            return false;
        }
    }
    if (m_options.discovery && !openDiscovery()) {
        stop();
        return false;
    }
    return true;
}

bool SimServer::openDiscovery()
{
    QStringList serials;
    for (const SimR35Identity& identity : m_options.analyzers)
        serials << identity.serialNumber;
    // One responder answers for all analyzers, however many links there are.
    m_discovery = new SimDiscoveryResponder(serials, this);
    if (!m_discovery->listen(m_options.address, m_options.discoveryPort)) {
        delete m_discovery;
        m_discovery = nullptr;
        return false;
    }
    const QString line = QStringLiteral("listening udp %1:%2")
                             .arg(m_options.address.toString())
                             .arg(m_discovery->port());
    m_discoveryLine = line;
    emit listening(line);
    return true;
}

bool SimServer::isInMassStorage(int analyzer) const
{
    return analyzer >= 0 && analyzer < analyzerCount() && m_massStorage[size_t(analyzer)];
}

void SimServer::enterMassStorage(int index)
{
    // While this flag is set, the closed handler of openPty leaves the pty down instead of
    // replugging it.
    m_massStorage[size_t(index)] = true;
    emit massStorageEntered(index, m_options.cardFolder);
}

void SimServer::leaveMassStorage()
{
    for (int i = 0; i < analyzerCount(); ++i) {
        if (!m_massStorage[size_t(i)])
            continue;
        m_massStorage[size_t(i)] = false;
        // A TCP server keeps listening throughout, so only a pty needs reopening. If the old pty
        // has not closed yet, it is left alone: its closed handler then finds the flag cleared and
        // replugs it after the pause.
        if (m_options.transport == SimOptions::Transport_Pty && m_ptys[size_t(i)] == nullptr)
            openPty(i);
    }
}

void SimServer::stop()
{
    // Set before any link goes, because closed handlers and reopen timers still pending check it
    // and would otherwise open a new pty.
    m_stopping = true;
    for (SimPtyLink*& pty : m_ptys) {
        // The registry entry is found by the path, which has to be read before the link is
        // deleted.
        if (pty != nullptr)
            SimPortRegistry::remove(m_options.registryFile, pty->slavePath());
        delete pty;
        pty = nullptr;
    }
    delete m_discovery;
    m_discovery = nullptr;
    m_discoveryLine.clear();
    for (QTcpServer*& server : m_tcpServers) {
        delete server;
        server = nullptr;
    }
    // Accepted connections and links waiting for their deferred deletion.
    qDeleteAll(findChildren<SimLink*>(QString(), Qt::FindDirectChildrenOnly));
}

QStringList SimServer::endpoints() const
{
    QStringList lines;
    for (const QString& line : m_endpoints) {
        // The line of a dropped pty is empty until it is reopened.
        if (!line.isEmpty())
            lines << line;
    }
    if (!m_discoveryLine.isEmpty())
        lines << m_discoveryLine;
    return lines;
}

QString SimServer::endpoint(int analyzer) const
{
    if (analyzer < 0 || analyzer >= analyzerCount())
        return QString();
    return m_endpoints[size_t(analyzer)].section(QLatin1Char(' '), 2);
}

SimR35Analyzer* SimServer::analyzer(int i) const
{
    return i >= 0 && i < analyzerCount() ? m_analyzers[size_t(i)].get() : nullptr;
}

SimR26Peer* SimServer::r26Peer(int i) const
{
    // A null analyzer entry is what makes the cast below valid, as the constructor pairs it only
    // with a SimR26Peer.
    if (i < 0 || i >= analyzerCount() || m_analyzers[size_t(i)])
        return nullptr;
    return static_cast<SimR26Peer*>(m_peers[size_t(i)].get());
}

void SimServer::announce(int index, const QString& line)
{
    // Stored before the signal, so a slot that asks for endpoint already gets the new one.
    m_endpoints[size_t(index)] = line;
    emit listening(line);
}

bool SimServer::openPty(int index)
{
    auto* link = new SimPtyLink(m_nextLinkId++, m_peers[size_t(index)].get(), this);
    if (!link->open()) {
        delete link;
        return false;
    }
    m_ptys[size_t(index)] = link;
    const QString path = link->slavePath();
    SimPortRegistry::add(m_options.registryFile,
                         SimPortRegistry::identityOf(m_options.analyzers[index].model), path);
    connect(link, &SimLink::massStorageRequested, this, [this, index] { enterMassStorage(index); });
    // The path is captured by value, so the right registry entry is removed even when a newer pty
    // has another path.
    connect(link, &SimLink::closed, this, [this, index, link, path] {
        // The slot is cleared only if it still holds this link, so a late signal cannot drop its
        // successor.
        if (m_ptys[size_t(index)] == link)
            m_ptys[size_t(index)] = nullptr;
        // The link is still emitting this signal, so it must not be deleted directly.
        link->deleteLater();
        m_endpoints[size_t(index)].clear();
        SimPortRegistry::remove(m_options.registryFile, path);
        if (m_stopping || m_massStorage[size_t(index)])
            return;
        // A dropped link is replugged after a pause, as a converter that comes back.
        QTimer::singleShot(kReopenPauseMs, this, [this, index] {
            // Checked again because stop or leaveMassStorage may have run during the pause;
            // without the null check an analyzer could end up with two ptys.
            if (!m_stopping && m_ptys[size_t(index)] == nullptr)
                openPty(index);
        });
    });
    announce(index, QStringLiteral("listening pty %1").arg(link->slavePath()));
    return true;
}

bool SimServer::openTcp(int index)
{
    auto* server = new QTcpServer(this);
    // Port 0 lets the system pick a free port for each analyzer; otherwise they count up from the
    // base, so 4001 gives analyzer 2 port 4003.
    const quint16 port = m_options.port == 0 ? 0 : quint16(m_options.port + index);
    if (!server->listen(m_options.address, port)) {
        qWarning() << "unable to listen on" << m_options.address.toString() << port
                   << "error:" << server->errorString();
        delete server;
        return false;
    }
    m_tcpServers[size_t(index)] = server;
    connect(server, &QTcpServer::newConnection, this, [this, server, index] {
        // Takes all connections waiting, and each gets its own link to the analyzer's one peer.
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            auto* link = new SimTcpLink(m_nextLinkId++, m_peers[size_t(index)].get(), socket, this);
            // Nothing is reopened here, since the server still listens and a client can simply
            // connect again.
            connect(link, &SimLink::closed, link, &QObject::deleteLater);
            connect(link, &SimLink::massStorageRequested, this,
                    [this, index] { enterMassStorage(index); });
        }
    });
    // serverPort gives the port really bound, which matters when port 0 was asked for.
    announce(index,
             QStringLiteral("listening tcp %1:%2")
                 .arg(m_options.address.toString())
                 .arg(server->serverPort()));
    return true;
}

} // namespace Vtl
