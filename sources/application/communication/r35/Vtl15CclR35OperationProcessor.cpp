#include "Vtl15CclR35OperationProcessor.h"

#include "AnalyzerInstallationCorrectnessTelegram.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CetR35Processor.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotInterharmonics.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CmotWaveforms.h"
#include "Vtl15CtmR35Harmonics.h"
#include "Vtl15CtmR35Parameters.h"
#include "Vtl15CtmR35Phasor.h"
#include "Vtl15CtmR35TimePlot.h"
#include "Vtl15CtmR35Waveforms.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15IcgAnalyzerValidator.h"

#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>
#include <QtCore/QRegularExpression>

namespace Vtl15 {

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;
using Processor = Vtl15CclR35OperationProcessor;

const Vtl15CmgMap<Vtl15Imo::Operation, Processor::Method>& methods()
{
    static const Vtl15CmgMap<Vtl15Imo::Operation, Processor::Method> table =
        Vtl15CmgMap<Vtl15Imo::Operation, Processor::Method>()
        << qMakePair(Vtl15Imo::Operation_Waveforms, &Processor::waveforms)
        << qMakePair(Vtl15Imo::Operation_Timeplot, &Processor::timePlot)
        << qMakePair(Vtl15Imo::Operation_Measurements, &Processor::measurements)
        << qMakePair(Vtl15Imo::Operation_Phasor, &Processor::phasor)
        << qMakePair(Vtl15Imo::Operation_Harmonics, &Processor::harmonics)
        << qMakePair(Vtl15Imo::Operation_Interharmonics, &Processor::interharmonics)
        << qMakePair(Vtl15Imo::Operation_AnalyzerStatus, &Processor::analyzerStatus);
    return table;
}

constexpr Wire kWireOrder[] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};

constexpr int kHarmonicsWithAngles = 31;
constexpr int kHarmonicsWithoutAngles = 19;
constexpr int kPowerHarmonicsWithAngles = 124;
constexpr int kPowerHarmonicsWithoutAngles = 112;
constexpr int kInterharmonics = 387;
constexpr quint8 kWaveformPeriods = 2;
constexpr int kHalfRateResolution = 1;
constexpr int kFullResolution = 3;

// "d.dd" as a number of hundredths; -1 for another text.
int firmwareNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d)\\.(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toInt() * 100 + match.captured(2).toInt();
}

QString presentFirmware()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit().medium().firmware();
}

bool presentUnitAuthorised()
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    return unit.isValid() && !unit.code().isNull();
}

} // namespace

Vtl15CclR35OperationProcessor::Vtl15CclR35OperationProcessor(Vtl15IetR35Processor* processor)
    : m_processor(processor ? processor : Vtl15CetR35Processor::standard())
    , m_connected(presentUnitAuthorised)
    , m_firmware(presentFirmware)
{
}

bool Vtl15CclR35OperationProcessor::firmwareAtLeast(const QString& firmware, const QString& version)
{
    const int present = firmwareNumber(firmware);
    const int wanted = firmwareNumber(version);
    return present >= 0 && wanted >= 0 && present >= wanted;
}

QString Vtl15CclR35OperationProcessor::installationCheckFirmware() const
{
    return QStringLiteral("1.20");
}

Status Vtl15CclR35OperationProcessor::waveforms(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    const auto* poll = dynamic_cast<const Vtl15CmotWaveforms*>(&operation);
    if (!poll) {
        qWarning() << "unable to cast argument";
        return Status_ArgumentInvalid;
    }
    Vtl15CmmR35Waveforms request;
    request.setPeriods(kWaveformPeriods);
    switch (poll->resolution()) {
    case kHalfRateResolution:
        request.setDataFormat(Vtl15CmmR35Waveforms::DataFormat_CharHalfRate);
        break;
    case kFullResolution: request.setDataFormat(Vtl15CmmR35Waveforms::DataFormat_Short); break;
    default:
        qWarning() << "invalid resolution argument:" << poll->resolution();
        return Status_ArgumentInvalid;
    }
    for (const Wire wire : wiresOf(poll->wires())) {
        request.setSamples(Vtl15CmmR35Waveforms::Quantity_Voltage, wire, {});
        if (poll->currents())
            request.setSamples(Vtl15CmmR35Waveforms::Quantity_Current, wire, {});
    }
    Vtl15CtmR35Waveforms telegram;
    telegram.setRecord(request);
    const Status result = exchange({&telegram});
    if (result == Status_Ok)
        data.setWaveforms(telegram.record());
    return result;
}

Status Vtl15CclR35OperationProcessor::phasor(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    if (!dynamic_cast<const Vtl15CmotPhasor*>(&operation)) {
        qWarning() << "unable to cast argument";
        return Status_ArgumentInvalid;
    }
    Vtl15CmmR35Parameters aggregate;
    aggregate.setAggregateValues(Vtl15CmmR35AggregateValues());
    Vtl15CtmR35Parameters parameters;
    parameters.setRecord(aggregate);
    Vtl15CtmR35Phasor phasors;
    Vtl::AnalyzerInstallationCorrectnessTelegram installation;
    QList<Vtl15ItgR35*> telegrams{&parameters, &phasors};
    const bool checked =
        firmwareAtLeast(m_firmware ? m_firmware() : QString(), installationCheckFirmware());
    if (checked)
        telegrams << &installation;
    const Status result = exchange(telegrams);
    if (result != Status_Ok)
        return result;
    data.setParameters(parameters.record());
    data.setPhasor(phasors.record());
    if (checked)
        data.setInstallationCorrectness(installation.record());
    return Status_Ok;
}

QString Vtl15CclR35OperationProcessor::harmonicsFirmware() const
{
    return QStringLiteral("1.31");
}

int Vtl15CclR35OperationProcessor::voltageCurrentHarmonicsQuantities() const
{
    return firmwareAtLeast(m_firmware ? m_firmware() : QString(), harmonicsFirmware())
        ? kHarmonicsWithAngles
        : kHarmonicsWithoutAngles;
}

int Vtl15CclR35OperationProcessor::powerHarmonicsQuantities() const
{
    return firmwareAtLeast(m_firmware ? m_firmware() : QString(), harmonicsFirmware())
        ? kPowerHarmonicsWithAngles
        : kPowerHarmonicsWithoutAngles;
}

int Vtl15CclR35OperationProcessor::interharmonicsQuantities() const
{
    return kInterharmonics;
}

Status Vtl15CclR35OperationProcessor::harmonics(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    const auto* poll = dynamic_cast<const Vtl15CmotHarmonics*>(&operation);
    if (!poll) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    int quantities = 0;
    switch (poll->preset()) {
    case 0: quantities = voltageCurrentHarmonicsQuantities(); break;
    case 1: quantities = powerHarmonicsQuantities(); break;
    default:
        qWarning() << "invalid preset identifier:" << poll->preset();
        return Status_ArgumentInvalid;
    }
    return harmonicsOf(Wires(poll->wire()), quantities, data);
}

Status Vtl15CclR35OperationProcessor::interharmonics(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    const auto* poll = dynamic_cast<const Vtl15CmotInterharmonics*>(&operation);
    if (!poll) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    return harmonicsOf(Wires(poll->wire()), interharmonicsQuantities(), data);
}

Status Vtl15CclR35OperationProcessor::harmonicsOf(Wires wires, int quantities, Vtl15CmlR35& data)
{
    const QList<Wire> order = wiresOf(wires);
    int mask = 0;
    for (const Wire wire : order)
        mask |= int(wire);
    Vtl15CtoR35Transport container;
    Vtl15CmmR35Parameters phases;
    phases.prepare(mask);
    Vtl15CtmR35Parameters parameters;
    parameters.setRecord(phases);
    container.telegramList().append(parameters);
    for (const Wire wire : order) {
        Vtl15CmmR35Harmonics request;
        request.setWire(wire);
        request.prepare(quantities);
        Vtl15CtmR35Harmonics telegram;
        telegram.setRecord(request);
        container.telegramList().append(telegram);
    }
    const Status result = exchange({&container});
    if (result != Status_Ok)
        return result;

    const Vtl15CmoR35TelegramList& answers = container.telegramList();
    const auto* values = dynamic_cast<const Vtl15CtmR35Parameters*>(answers.at(0));
    if (!values) {
        qWarning() << "Invalid type";
        return Status_ArgumentInvalid;
    }
    data.setParameters(values->record());
    for (int i = 0; i < order.size(); ++i) {
        const auto* answer = dynamic_cast<const Vtl15CtmR35Harmonics*>(answers.at(i + 1));
        if (!answer) {
            qWarning() << "invalid telegram type.";
            return Status_ArgumentInvalid;
        }
        data.setHarmonics(order.at(i), answer->record());
    }
    return Status_Ok;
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

Vtl15CmoR35TelegramList Vtl15CclR35OperationProcessor::analyzerStatusRequests() const
{
    Vtl15CmoR35TelegramList requests;
    requests.append(Vtl15CtsR35AnalyzerStatus());
    requests.append(Vtl15CtsR35AnalyzerInfo());
    return requests;
}

Status Vtl15CclR35OperationProcessor::takeAnalyzerStatus(const Vtl15CmoR35TelegramList& answers,
                                                         Vtl15CmlR35& data, int& index)
{
    return takeStatusAnswer<Vtl15CtsR35AnalyzerStatus>(answers, data, index);
}

Status Vtl15CclR35OperationProcessor::analyzerStatus(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    if (!dynamic_cast<Vtl15CmotAnalyzerStatus*>(&operation)) {
        qWarning() << "unable to cast argument";
        return Status_ArgumentInvalid;
    }
    Vtl15CtoR35Transport container;
    container.telegramList() = analyzerStatusRequests();
    const Status result = exchange({&container});
    if (result != Status_Ok)
        return result;

    const Vtl15CmoR35TelegramList& answers = container.telegramList();
    int index = 0;
    const Status status = takeAnalyzerStatus(answers, data, index);
    if (status != Status_Ok)
        return status;
    const auto* info = dynamic_cast<const Vtl15CtsR35AnalyzerInfo*>(answers.at(index));
    if (!info) {
        qWarning() << "invalid telelegram type";
        return Status_ArgumentInvalid;
    }
    if (info->errorCode() != Consts::TelegramErrorCode_Ok) {
        qWarning().noquote() << "invalid telegram error code:"
                             << Consts::errorCodeName(info->errorCode());
        return Status_ArgumentInvalid;
    }
    const QString module = Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module();
    if (!Vtl15CcgMainModuleUtilities::analyzerValidator(module)) {
        qWarning() << "unable to obtain validator";
        return Status_NotFound;
    }
    Vtl15CmsR35AnalyzerInfo identity = info->record();
    identity.setMeterName(identity.meterName().trimmed());
    data.setAnalyzerInfo(identity);
    ++index;
    return Status_Ok;
}

} // namespace Vtl15
