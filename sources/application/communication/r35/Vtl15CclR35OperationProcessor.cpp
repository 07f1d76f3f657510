#include "Vtl15CclR35OperationProcessor.h"

#include "AnalyzerInstallationCorrectnessTelegram.h"
#include "LiveFeatureSets.h"
#include "R35AnswerWalk.h"
#include "R35DriversLogging.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CetR35Processor.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmgVersion.h"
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
#include "Vtl15ImgAnalyzerFeatures.h"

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
        << qMakePair(Vtl15Imo::Operation_Waveforms, &Processor::waveforms)
        << qMakePair(Vtl15Imo::Operation_Timeplot, &Processor::timePlot)
        << qMakePair(Vtl15Imo::Operation_Measurements, &Processor::measurements)
        << qMakePair(Vtl15Imo::Operation_Phasor, &Processor::phasor)
        << qMakePair(Vtl15Imo::Operation_Harmonics, &Processor::harmonics)
        << qMakePair(Vtl15Imo::Operation_Interharmonics, &Processor::interharmonics)
        << qMakePair(Vtl15Imo::Operation_AnalyzerStatus, &Processor::analyzerStatus);
    return table;
}

// The answer at index as a T with error code Ok (see verifyTelegram); index moves past it.
template <typename T>
Status takeAnswer(const Vtl15CmoR35TelegramList& answers, int& index, const T*& out)
{
    T* found = nullptr;
    const Status status = verifyTelegram(answers, index, found, {Consts::TelegramErrorCode_Ok});
    if (status != Status_Ok)
        return status;
    out = found;
    ++index;
    return Status_Ok;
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

QString presentFirmware()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit().medium().firmware();
}

QString presentModule()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module();
}

// The R35's thresholds, for a model the catalogue does not know.
const QString kR35HarmonicsFirmware = QStringLiteral("1.31");
const QString kR35InstallationCheckFirmware = QStringLiteral("1.20");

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

bool Vtl15CclR35OperationProcessor::firmwareReaches(const QString& version) const
{
    return version != Vtl15ImgAnalyzerFeatures::neverFirmware()
        && firmwareAtLeast(m_firmware ? m_firmware() : QString(), version);
}

bool Vtl15CclR35OperationProcessor::firmwareAtLeast(const QString& firmware, const QString& version)
{
    // Part by part as numbers, as every firmware minimum of the models: a minor of 100 or more
    // (the analyzer sends the minor as a byte) lies above 31. A text without a version is
    // never enough, nor is a missing minimum.
    bool ok = false;
    const int order = Vtl15CmgVersion::compareTexts(firmware, version, &ok);
    return ok && order >= 0;
}

QString Vtl15CclR35OperationProcessor::installationCheckFirmware() const
{
    const Vtl15ImgAnalyzerFeatures* specs =
        Vtl15CcgMainModuleUtilities::analyzerSpecs(presentModule());
    return specs ? specs->minFirmwareInstallationCheck() : kR35InstallationCheckFirmware;
}

Status Vtl15CclR35OperationProcessor::waveforms(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    return run(operation, data);
}

Status Vtl15CclR35OperationProcessor::composeWaveforms(const Vtl15Imo& operation,
                                                       Vtl15CmoR35TelegramList& requests)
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
    requests.append(telegram);
    return Status_Ok;
}

Status Vtl15CclR35OperationProcessor::collectWaveforms(Vtl15Imo&,
                                                       const Vtl15CmoR35TelegramList& answers,
                                                       int& index, Vtl15CmlR35& data)
{
    const Vtl15CtmR35Waveforms* answer = nullptr;
    const Status status = takeAnswer(answers, index, answer);
    if (status == Status_Ok)
        data.setWaveforms(answer->record());
    return status;
}

Status Vtl15CclR35OperationProcessor::phasor(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    return run(operation, data);
}

bool Vtl15CclR35OperationProcessor::checksInstallation() const
{
    return firmwareReaches(installationCheckFirmware());
}

Status Vtl15CclR35OperationProcessor::composePhasor(const Vtl15Imo& operation,
                                                    Vtl15CmoR35TelegramList& requests)
{
    if (!dynamic_cast<const Vtl15CmotPhasor*>(&operation)) {
        qWarning() << "unable to cast argument";
        return Status_ArgumentInvalid;
    }
    Vtl15CmmR35Parameters aggregate;
    aggregate.setAggregateValues(Vtl15CmmR35AggregateValues());
    Vtl15CtmR35Parameters parameters;
    parameters.setRecord(aggregate);
    requests.append(parameters);
    requests.append(Vtl15CtmR35Phasor());
    if (checksInstallation())
        requests.append(Vtl::AnalyzerInstallationCorrectnessTelegram());
    return Status_Ok;
}

Status Vtl15CclR35OperationProcessor::collectPhasor(Vtl15Imo&,
                                                    const Vtl15CmoR35TelegramList& answers,
                                                    int& index, Vtl15CmlR35& data)
{
    const Vtl15CtmR35Parameters* parameters = nullptr;
    Status status = takeAnswer(answers, index, parameters);
    if (status != Status_Ok)
        return status;
    const Vtl15CtmR35Phasor* phasors = nullptr;
    status = takeAnswer(answers, index, phasors);
    if (status != Status_Ok)
        return status;
    Vtl::AnalyzerInstallationCorrectness installation;
    const bool asked = checksInstallation();
    if (asked) {
        // An analyzer that leaves the check out of its answer still gives a phasor: the check's
        // results then show as not available.
        if (dynamic_cast<const Vtl::AnalyzerInstallationCorrectnessTelegram*>(answers.at(index))) {
            const Vtl::AnalyzerInstallationCorrectnessTelegram* answer = nullptr;
            status = takeAnswer(answers, index, answer);
            if (status != Status_Ok)
                return status;
            installation = answer->record();
        } else {
            qWarning() << "No AnalyzerInstallationCorrectness telegram";
        }
    }
    data.setParameters(parameters->record());
    data.setPhasor(phasors->record());
    if (asked)
        data.setInstallationCorrectness(installation);
    return Status_Ok;
}

QString Vtl15CclR35OperationProcessor::harmonicsFirmware() const
{
    const Vtl15ImgAnalyzerFeatures* specs =
        Vtl15CcgMainModuleUtilities::analyzerSpecs(presentModule());
    return specs ? specs->minFirmwareExtendedLiveHarmonics() : kR35HarmonicsFirmware;
}

int Vtl15CclR35OperationProcessor::voltageCurrentHarmonicsQuantities() const
{
    return firmwareReaches(harmonicsFirmware()) ? kHarmonicsWithAngles : kHarmonicsWithoutAngles;
}

int Vtl15CclR35OperationProcessor::powerHarmonicsQuantities() const
{
    return firmwareReaches(harmonicsFirmware()) ? kPowerHarmonicsWithAngles
                                                : kPowerHarmonicsWithoutAngles;
}

int Vtl15CclR35OperationProcessor::interharmonicsQuantities() const
{
    return kInterharmonics;
}

Status Vtl15CclR35OperationProcessor::harmonics(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    return run(operation, data);
}

Status Vtl15CclR35OperationProcessor::interharmonics(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    return run(operation, data);
}

Status Vtl15CclR35OperationProcessor::composeHarmonics(const Vtl15Imo& operation,
                                                       Vtl15CmoR35TelegramList& requests)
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
    composeHarmonicsOf(Wires(poll->wire()), quantities, requests);
    return Status_Ok;
}

Status Vtl15CclR35OperationProcessor::composeInterharmonics(const Vtl15Imo& operation,
                                                            Vtl15CmoR35TelegramList& requests)
{
    const auto* poll = dynamic_cast<const Vtl15CmotInterharmonics*>(&operation);
    if (!poll) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    composeHarmonicsOf(Wires(poll->wire()), interharmonicsQuantities(), requests);
    return Status_Ok;
}

void Vtl15CclR35OperationProcessor::composeHarmonicsOf(Wires wires, int quantities,
                                                       Vtl15CmoR35TelegramList& requests)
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
    requests.append(container);
}

Status Vtl15CclR35OperationProcessor::collectHarmonics(Vtl15Imo& operation,
                                                       const Vtl15CmoR35TelegramList& answers,
                                                       int& index, Vtl15CmlR35& data)
{
    Wires wires;
    if (const auto* poll = dynamic_cast<const Vtl15CmotHarmonics*>(&operation))
        wires = Wires(poll->wire());
    else if (const auto* inter = dynamic_cast<const Vtl15CmotInterharmonics*>(&operation))
        wires = Wires(inter->wire());
    else
        return Status_ArgumentInvalid;
    const Vtl15CtoR35Transport* container = nullptr;
    const Status status = takeAnswer(answers, index, container);
    if (status != Status_Ok)
        return status;

    const QList<Wire> order = wiresOf(wires);
    const Vtl15CmoR35TelegramList& values = container->telegramList();
    const auto* phases = dynamic_cast<const Vtl15CtmR35Parameters*>(values.at(0));
    if (!phases) {
        qWarning() << "Invalid type";
        return Status_ArgumentInvalid;
    }
    data.setParameters(phases->record());
    for (int i = 0; i < order.size(); ++i) {
        const auto* answer = dynamic_cast<const Vtl15CtmR35Harmonics*>(values.at(i + 1));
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

const Vtl15CmgMap<Vtl15Imo::Operation, Vtl15CclR35OperationProcessor::Halves>&
Vtl15CclR35OperationProcessor::halves()
{
    using P = Vtl15CclR35OperationProcessor;
    static const Vtl15CmgMap<Vtl15Imo::Operation, Halves> table =
        Vtl15CmgMap<Vtl15Imo::Operation, Halves>()
        << qMakePair(Vtl15Imo::Operation_Waveforms,
                     Halves{&P::composeWaveforms, &P::collectWaveforms})
        << qMakePair(Vtl15Imo::Operation_Timeplot, Halves{&P::composeTimePlot, &P::collectTimePlot})
        << qMakePair(Vtl15Imo::Operation_Measurements,
                     Halves{&P::composeMeasurements, &P::collectMeasurements})
        << qMakePair(Vtl15Imo::Operation_Phasor, Halves{&P::composePhasor, &P::collectPhasor})
        << qMakePair(Vtl15Imo::Operation_Harmonics,
                     Halves{&P::composeHarmonics, &P::collectHarmonics})
        << qMakePair(Vtl15Imo::Operation_Interharmonics,
                     Halves{&P::composeInterharmonics, &P::collectHarmonics})
        << qMakePair(Vtl15Imo::Operation_AnalyzerStatus,
                     Halves{&P::composeAnalyzerStatus, &P::collectAnalyzerStatus});
    return table;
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

bool Vtl15CclR35OperationProcessor::applyPendingReset(Vtl15CmlR35& data)
{
    QMutexLocker locker(&m_mutex);
    if (!m_resetPending)
        return false;
    data.clear();
    m_resetPending = false;
    return true;
}

Status Vtl15CclR35OperationProcessor::process(Vtl15Imo& operation, Vtl15CmlR35& data,
                                              bool* tookReset)
{
    bool took = applyPendingReset(data);
    if (tookReset)
        *tookReset = took;
    const auto found = methods().constFind(operation.type());
    if (found == methods().constEnd()) {
        qWarning() << "invalid operatation type identifier:" << int(operation.type());
        data.clear();
        return Status_ArgumentInvalid;
    }
    if (!isConnected())
        return Status_NotConnected;
    const Status result = (this->*found.value())(operation, data);
    if (result != Status_Ok) {
        qCDebug(lcCommunicationR35)
            << "unable to process operation. status:" << statusToString(result);
        data.clear();
        return result;
    }
    took = applyPendingReset(data) || took;
    if (tookReset)
        *tookReset = took;
    return Status_Ok;
}

Status Vtl15CclR35OperationProcessor::exchange(const QList<Vtl15ItgR35*>& telegrams)
{
    for (Vtl15ItgR35* telegram : telegrams) {
        const Status result = m_processor->process(telegram);
        if (result != Status_Ok) {
            qCDebug(lcCommunicationR35)
                << "unable to process telegram. status:" << statusToString(result);
            return result;
        }
    }
    return Status_Ok;
}

Status Vtl15CclR35OperationProcessor::composeRequests(const Vtl15Imo& operation,
                                                      Vtl15CmoR35TelegramList& requests)
{
    const auto found = halves().constFind(operation.type());
    if (found == halves().constEnd()) {
        qWarning() << "invalid operatation type identifier:" << int(operation.type());
        return Status_ArgumentInvalid;
    }
    // Nothing of a refused operation reaches the list.
    Vtl15CmoR35TelegramList own;
    const Status result = (this->*found.value().compose)(operation, own);
    if (result != Status_Ok)
        return result;
    for (int i = 0; i < own.count(); ++i)
        requests.append(*own.at(i));
    return Status_Ok;
}

Status Vtl15CclR35OperationProcessor::collectAnswers(Vtl15Imo& operation,
                                                     const Vtl15CmoR35TelegramList& answers,
                                                     int& index, Vtl15CmlR35& data, bool* tookReset)
{
    bool took = applyPendingReset(data);
    if (tookReset)
        *tookReset = took;
    const auto found = halves().constFind(operation.type());
    if (found == halves().constEnd()) {
        qWarning() << "invalid operatation type identifier:" << int(operation.type());
        data.clear();
        return Status_ArgumentInvalid;
    }
    const Status result = (this->*found.value().collect)(operation, answers, index, data);
    if (result != Status_Ok) {
        qCDebug(lcCommunicationR35)
            << "unable to process operation. status:" << statusToString(result);
        data.clear();
        return result;
    }
    took = applyPendingReset(data) || took;
    if (tookReset)
        *tookReset = took;
    return Status_Ok;
}

Status Vtl15CclR35OperationProcessor::run(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    const auto found = halves().constFind(operation.type());
    if (found == halves().constEnd())
        return Status_ArgumentInvalid;
    Vtl15CmoR35TelegramList telegrams;
    Status result = (this->*found.value().compose)(operation, telegrams);
    if (result != Status_Ok)
        return result;
    QList<Vtl15ItgR35*> each;
    for (int i = 0; i < telegrams.count(); ++i)
        each << telegrams.at(i);
    result = exchange(each);
    if (result != Status_Ok)
        return result;
    int index = 0;
    return (this->*found.value().collect)(operation, telegrams, index, data);
}

Status Vtl15CclR35OperationProcessor::timePlot(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    return run(operation, data);
}

Status Vtl15CclR35OperationProcessor::composeTimePlot(const Vtl15Imo& operation,
                                                      Vtl15CmoR35TelegramList& requests)
{
    if (!dynamic_cast<const Vtl15CmotTimePlot*>(&operation)) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    requests.append(Vtl15CtmR35TimePlot());
    return Status_Ok;
}

Status Vtl15CclR35OperationProcessor::collectTimePlot(Vtl15Imo&,
                                                      const Vtl15CmoR35TelegramList& answers,
                                                      int& index, Vtl15CmlR35& data)
{
    const Vtl15CtmR35TimePlot* answer = nullptr;
    const Status status = takeAnswer(answers, index, answer);
    if (status == Status_Ok)
        data.setTimePlot(answer->record());
    return status;
}

Status Vtl15CclR35OperationProcessor::measurements(Vtl15Imo& operation, Vtl15CmlR35& data)
{
    return run(operation, data);
}

Status Vtl15CclR35OperationProcessor::composeMeasurements(const Vtl15Imo& operation,
                                                          Vtl15CmoR35TelegramList& requests)
{
    const auto* poll = dynamic_cast<const Vtl15CmotMeasurements*>(&operation);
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
    // The R57 line has quadrant values only in its reduced set, from the firmware that sends it.
    const QString model = presentModule();
    if (poll->quadrants()
        && (!LiveFeatureSets::isR57Line(model)
            || LiveFeatureSets::reducedQuadrantSet(model, m_firmware ? m_firmware() : QString())))
        request.setQuadrantValues(Vtl15CmmR35QuadrantValues());
    Vtl15CtmR35Parameters telegram;
    telegram.setRecord(request);
    requests.append(telegram);
    return Status_Ok;
}

Status Vtl15CclR35OperationProcessor::collectMeasurements(Vtl15Imo&,
                                                          const Vtl15CmoR35TelegramList& answers,
                                                          int& index, Vtl15CmlR35& data)
{
    const Vtl15CtmR35Parameters* answer = nullptr;
    const Status status = takeAnswer(answers, index, answer);
    if (status == Status_Ok)
        data.setParameters(answer->record());
    return status;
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
    return run(operation, data);
}

Status Vtl15CclR35OperationProcessor::composeAnalyzerStatus(const Vtl15Imo& operation,
                                                            Vtl15CmoR35TelegramList& requests)
{
    if (!dynamic_cast<const Vtl15CmotAnalyzerStatus*>(&operation)) {
        qWarning() << "unable to cast argument";
        return Status_ArgumentInvalid;
    }
    Vtl15CtoR35Transport container;
    container.telegramList() = analyzerStatusRequests();
    requests.append(container);
    return Status_Ok;
}

Status Vtl15CclR35OperationProcessor::collectAnalyzerStatus(Vtl15Imo&,
                                                            const Vtl15CmoR35TelegramList& list,
                                                            int& position, Vtl15CmlR35& data)
{
    const Vtl15CtoR35Transport* container = nullptr;
    const Status taken = takeAnswer(list, position, container);
    if (taken != Status_Ok)
        return taken;
    const Vtl15CmoR35TelegramList& answers = container->telegramList();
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
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(presentModule());
    if (!validator) {
        qWarning() << "unable to obtain validator";
        return Status_NotFound;
    }
    // A variant answers its family's name; the validator names the variant, as on connecting.
    Vtl15CmsR35AnalyzerInfo identity = info->record();
    identity.setMeterName(validator->modelName(identity.meterName().trimmed()));
    data.setAnalyzerInfo(identity);
    ++index;
    return Status_Ok;
}

} // namespace Vtl15
