#include "Vtl15CclR35.h"

#include "R35DriversLogging.h"
#include "Vtl15IalR35.h"

#include <QtCore/QDebug>
#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

namespace Vtl15 {

std::atomic<Vtl15IalR35*> Vtl15CclR35::s_programAdapter{nullptr};

void Vtl15CclR35::setProgramLiveAdapter(Vtl15IalR35* adapter)
{
    s_programAdapter = adapter;
}

Vtl15CclR35::Vtl15CclR35(Vtl15IetR35Processor* processor, QObject* parent)
    : Vtl15Icl(parent)
    , m_processor(processor)
{
}

Vtl15CclR35::~Vtl15CclR35() = default;

QSet<Vtl15Imo::Operation> Vtl15CclR35::supportedOperations() const
{
    const QList<Vtl15Imo::Operation> kinds = Vtl15CclR35OperationProcessor::operations();
    return QSet<Vtl15Imo::Operation>(kinds.cbegin(), kinds.cend());
}

Status Vtl15CclR35::process(Vtl15Imo& operation)
{
    Vtl15CmlR35 copy = pointData();
    bool tookReset = false;
    const Status result = operationProcessor().process(operation, copy, &tookReset);
    if (result != Status_Ok) {
        // The operation's caller tells the failure, once.
        qCDebug(lcCommunicationR35)
            << "failure to process requested operation. status:" << statusToString(result);
        dropAfterReset(tookReset);
        return result;
    }
    setPointData(copy);
    return Status_Ok;
}

Status Vtl15CclR35::composeTelegrams(const Vtl15Imo& operation, Vtl15CmoR35TelegramList& telegrams)
{
    return operationProcessor().composeRequests(operation, telegrams);
}

Status Vtl15CclR35::collectAnswers(Vtl15Imo& operation, const Vtl15CmoR35TelegramList& telegrams,
                                   int& index)
{
    Vtl15CmlR35 copy = pointData();
    bool tookReset = false;
    const Status result =
        operationProcessor().collectAnswers(operation, telegrams, index, copy, &tookReset);
    if (result != Status_Ok) {
        dropAfterReset(tookReset);
        return result;
    }
    setPointData(copy);
    return Status_Ok;
}

void Vtl15CclR35::dropAfterReset(bool tookReset)
{
    // The copy of a failed run is dropped, but a reset it used up was asked for the kept data:
    // without it the data of before the reset would be shown after the next answer.
    if (!tookReset)
        return;
    QWriteLocker locker(&m_lock);
    m_pointData.clear();
}

Vtl15CmlR35 Vtl15CclR35::pointData() const
{
    QReadLocker locker(&m_lock);
    return m_pointData;
}

void Vtl15CclR35::setPointData(const Vtl15CmlR35& data)
{
    QWriteLocker locker(&m_lock);
    m_pointData = data;
}

void Vtl15CclR35::resetLiveMode()
{
    operationProcessor().resetLiveMode();
}

Status Vtl15CclR35::request(Vtl15Imo::Operation operation)
{
    if (!m_lock.tryLockForRead()) {
        qWarning() << "unable to lock for read";
        return Status_NotReady;
    }
    const Vtl15CmlR35 copy = m_pointData;
    m_lock.unlock();
    Vtl15IalR35* adapter = m_adapter ? m_adapter : liveAdapter();
    if (!adapter) {
        qWarning() << "no adapter";
        return Status_NoResources;
    }
    return adapter->adapt(operation, copy);
}

Status Vtl15CclR35::requestWaveforms()
{
    return request(Vtl15Imo::Operation_Waveforms);
}

Status Vtl15CclR35::requestTimeplot()
{
    return request(Vtl15Imo::Operation_Timeplot);
}

Status Vtl15CclR35::requestMeasurements()
{
    return request(Vtl15Imo::Operation_Measurements);
}

Status Vtl15CclR35::requestPhasor()
{
    return request(Vtl15Imo::Operation_Phasor);
}

Status Vtl15CclR35::requestHarmonics()
{
    return request(Vtl15Imo::Operation_Harmonics);
}

Status Vtl15CclR35::requestInterharmonics()
{
    return request(Vtl15Imo::Operation_Interharmonics);
}

Status Vtl15CclR35::requestAnalyzerStatus()
{
    return request(Vtl15Imo::Operation_AnalyzerStatus);
}

} // namespace Vtl15
