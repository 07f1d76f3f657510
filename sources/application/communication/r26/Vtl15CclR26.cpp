/*
 * Runs live polls and hands their results to the live screens, with one data cluster between the
 * two sides. A poll fills a private copy and puts it in place of the shared cluster when it
 * succeeds, so readers see either the old answers or the complete new ones. The request methods
 * pass a copy of that cluster to the adapter and start no exchange with the analyzer themselves.
 */
#include "Vtl15CclR26.h"

#include "R26DriversLogging.h"
#include "Vtl15IalR26.h"

#include <QtCore/QDebug>
#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

namespace Vtl15 {

// Atomic, so a request on one thread can read it while another installs an adapter.
std::atomic<Vtl15IalR26*> Vtl15CclR26::s_programAdapter{nullptr};

void Vtl15CclR26::setProgramLiveAdapter(Vtl15IalR26* adapter)
{
    s_programAdapter = adapter;
}

Vtl15CclR26::Vtl15CclR26(Vtl15IetR26Processor* processor, QObject* parent)
    : Vtl15Icl(parent)
    , m_processor(processor)
{
}

Vtl15CclR26::~Vtl15CclR26() = default;

QSet<Vtl15Imo::Operation> Vtl15CclR26::supportedOperations() const
{
    const QList<Vtl15Imo::Operation> kinds = Vtl15CclR26OperationProcessor::operations();
    return QSet<Vtl15Imo::Operation>(kinds.cbegin(), kinds.cend());
}

Status Vtl15CclR26::process(Vtl15Imo& operation)
{
    Vtl15CclR26DataCluster copy = cluster();
    bool tookReset = false;
    const Status result = m_processor.process(operation, copy, &tookReset);
    if (result != Status_Ok) {
        qCDebug(lcCommunicationR26)
            << "failure to process requested operation. status:" << statusToString(result);
        // The copy is dropped, but a reset it used up was asked for the live data themselves:
        // keeping the old reference values would show stale differences after the next answer.
        if (tookReset) {
            QWriteLocker locker(&m_lock);
            m_cluster.reset();
        }
        return result;
    }
    // The whole cluster is replaced, so of two overlapping runs the later one would drop the
    // other's answers; operations must run one at a time.
    QWriteLocker locker(&m_lock);
    m_cluster = copy;
    return Status_Ok;
}

Vtl15CclR26DataCluster Vtl15CclR26::cluster() const
{
    QReadLocker locker(&m_lock);
    return m_cluster;
}

void Vtl15CclR26::resetLiveMode()
{
    m_processor.resetLiveMode();
}

Status Vtl15CclR26::request(Vtl15Imo::Operation operation)
{
    if (!m_lock.tryLockForRead()) {
        qWarning() << "unable to lock for read";
        return Status_NotReady;
    }
    // The lock is released before the adapter runs, so a slow adapter does not hold up a poll that
    // wants to store its answers.
    const Vtl15CclR26DataCluster copy = m_cluster;
    m_lock.unlock();
    // An adapter set on this handler takes precedence over the program's.
    Vtl15IalR26* adapter = m_adapter ? m_adapter : s_programAdapter.load();
    if (!adapter) {
        qWarning() << "no adapter";
        return Status_NoResources;
    }
    return adapter->adapt(operation, copy);
}

Status Vtl15CclR26::requestWaveforms()
{
    return request(Vtl15Imo::Operation_Waveforms);
}

Status Vtl15CclR26::requestTimeplot()
{
    return request(Vtl15Imo::Operation_Timeplot);
}

Status Vtl15CclR26::requestMeasurements()
{
    return request(Vtl15Imo::Operation_Measurements);
}

Status Vtl15CclR26::requestPhasor()
{
    return request(Vtl15Imo::Operation_Phasor);
}

Status Vtl15CclR26::requestHarmonics()
{
    return request(Vtl15Imo::Operation_Harmonics);
}

Status Vtl15CclR26::requestInterharmonics()
{
    return Status_NotSupported;
}

Status Vtl15CclR26::requestAnalyzerStatus()
{
    return request(Vtl15Imo::Operation_AnalyzerStatus);
}

} // namespace Vtl15
