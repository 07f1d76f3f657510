#include "Vtl15CclR35OperationProcessor.h"

#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CetR35Processor.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CtmR35Parameters.h"
#include "Vtl15CtmR35TimePlot.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15IcgAnalyzerValidator.h"

#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;
using Processor = Vtl15CclR35OperationProcessor;

const Vtl15CmgMap<Vtl15Imo::Operation, Processor::Method>& methods()
{
    static const Vtl15CmgMap<Vtl15Imo::Operation, Processor::Method> table =
        Vtl15CmgMap<Vtl15Imo::Operation, Processor::Method>()
        << qMakePair(Vtl15Imo::Operation_Timeplot, &Processor::timePlot)
        << qMakePair(Vtl15Imo::Operation_Measurements, &Processor::measurements)
        << qMakePair(Vtl15Imo::Operation_AnalyzerStatus, &Processor::analyzerStatus);
    return table;
}

constexpr Wire kWireOrder[] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};

bool presentUnitAuthorised()
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    return unit.isValid() && !unit.code().isNull();
}

} // namespace

Vtl15CclR35OperationProcessor::Vtl15CclR35OperationProcessor(Vtl15IetR35Processor* processor)
    : m_processor(processor ? processor : Vtl15CetR35Processor::standard())
    , m_connected(presentUnitAuthorised)
{
}

QList<Wire> Vtl15CclR35OperationProcessor::wiresOf(Wires wires)
{
    QList<Wire> result;
    for (const Wire wire : kWireOrder) {
        if (wires.testFlag(wire))
            result << wire;
    }
    return result;
}

QList<Vtl15Imo::Operation> Vtl15CclR35OperationProcessor::operations()
{
    return methods().keys();
}

void Vtl15CclR35OperationProcessor::resetLiveMode()
{
    QMutexLocker locker(&m_mutex);
    m_resetPending = true;
}

void Vtl15CclR35OperationProcessor::applyPendingReset(Vtl15CmlR35& data)
{
    QMutexLocker locker(&m_mutex);
    if (m_resetPending) {
        data.clear();
        m_resetPending = false;
    }
}

Status Vtl15CclR35OperationProcessor::process(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    applyPendingReset(data);
    const auto found = methods().constFind(operation.type());
    if (found == methods().constEnd()) {
        qWarning() << "invalid operatation type identifier:" << int(operation.type());
        data.clear();
        return Status_ArgumentInvalid;
    }
    if (!m_connected || !m_connected())
        return Status_NotConnected;
    const Status result = (this->*found.value())(operation, data);
    if (result != Status_Ok) {
        qWarning() << "unable to process operation. status:" << statusToString(result);
        data.clear();
        return result;
    }
    applyPendingReset(data);
    return Status_Ok;
}

Status Vtl15CclR35OperationProcessor::exchange(const QList<Vtl15ItgR35*>& telegrams)
{
    for (Vtl15ItgR35* telegram : telegrams) {
        const Status result = m_processor->process(telegram);
        if (result != Status_Ok) {
            qWarning() << "unable to process telegram. status:" << statusToString(result);
            return result;
        }
    }
    return Status_Ok;
}

Status Vtl15CclR35OperationProcessor::timePlot(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    if (!dynamic_cast<Vtl15CmotTimePlot*>(&operation)) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CtmR35TimePlot telegram;
    const Status result = exchange({&telegram});
    if (result == Status_Ok)
        data.setTimePlot(telegram.record());
    return result;
}

Status Vtl15CclR35OperationProcessor::measurements(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    const auto* poll = dynamic_cast<Vtl15CmotMeasurements*>(&operation);
    if (!poll) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    Vtl15CmmR35Parameters request;
    int mask = 0;
    for (const Wire wire : wiresOf(poll->wires()))
        mask |= int(wire);
    request.prepare(mask);
    request.setAggregateValues(Vtl15CmmR35AggregateValues());
    if (poll->temperature())
        request.setTemperature(0.0f);
    if (poll->quadrants())
        request.setQuadrantValues(Vtl15CmmR35QuadrantValues());
    Vtl15CtmR35Parameters telegram;
    telegram.setRecord(request);
    const Status result = exchange({&telegram});
    if (result == Status_Ok)
        data.setParameters(telegram.record());
    return result;
}

Status Vtl15CclR35OperationProcessor::analyzerStatus(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    if (!dynamic_cast<Vtl15CmotAnalyzerStatus*>(&operation)) {
        qWarning() << "unable to cast argument";
        return Status_ArgumentInvalid;
    }
    Vtl15CtoR35Transport container;
    container.telegramList().append(Vtl15CtsR35AnalyzerStatus());
    container.telegramList().append(Vtl15CtsR35AnalyzerInfo());
    const Status result = exchange({&container});
    if (result != Status_Ok)
        return result;

    const Vtl15CmoR35TelegramList& answers = container.telegramList();
    const auto* status = dynamic_cast<const Vtl15CtsR35AnalyzerStatus*>(answers.at(0));
    const auto* info = dynamic_cast<const Vtl15CtsR35AnalyzerInfo*>(answers.at(1));
    if (!status || !info) {
        qWarning() << "invalid telelegram type";
        return Status_ArgumentInvalid;
    }
    for (const Vtl15ItgR35* answer :
         {static_cast<const Vtl15ItgR35*>(status), static_cast<const Vtl15ItgR35*>(info)}) {
        if (answer->errorCode() != Consts::TelegramErrorCode_Ok) {
            qWarning().noquote() << "invalid telegram error code:"
                                 << Consts::errorCodeName(answer->errorCode());
            return Status_ArgumentInvalid;
        }
    }
    const QString module = Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module();
    if (!Vtl15CcgMainModuleUtilities::analyzerValidator(module)) {
        qWarning() << "unable to obtain validator";
        return Status_NotFound;
    }
    data.setAnalyzerStatus(status->record());
    Vtl15CmsR35AnalyzerInfo identity = info->record();
    identity.setMeterName(identity.meterName().trimmed());
    data.setAnalyzerInfo(identity);
    return Status_Ok;
}

} // namespace Vtl15
