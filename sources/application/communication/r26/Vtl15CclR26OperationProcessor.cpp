/*
 * Runs a live operation by looking up its type in a method table and calling the method found,
 * which sends one or more telegrams and stores the answers in the caller's cluster. Each of these
 * methods asks the connection check first and returns at the first failure; process then resets
 * the cluster, so partly updated data does not outlive a failed run. Waveforms, measurements and
 * phasor share livePhase, which also steps the cluster's reset interpreter, once per successful
 * exchange. A reset requested from another thread is only marked under the mutex and is carried
 * out by process, before or after the operation.
 */
#include "Vtl15CclR26OperationProcessor.h"

#include "R26DriversLogging.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CetR26Processor.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotWaveforms.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtcR26VersionGet.h"
#include "Vtl15CtmR26BaseParametersGet.h"
#include "Vtl15CtmR26LiveGet.h"
#include "Vtl15CtmR26OscillogramGet.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

using Processor = Vtl15CclR26OperationProcessor;

// Both the dispatch table of process and the source of operations(). An operation without an entry
// here is refused with Status_ArgumentInvalid, so a new kind needs its method and a line in this
// table.
const Vtl15CmgMap<Vtl15Imo::Operation, Processor::Method> s_operationToMethod =
    Vtl15CmgMap<Vtl15Imo::Operation, Processor::Method>()
    << qMakePair(Vtl15Imo::Operation_Waveforms, &Processor::processWaveforms)
    << qMakePair(Vtl15Imo::Operation_Timeplot, &Processor::processTimeplot)
    << qMakePair(Vtl15Imo::Operation_Measurements, &Processor::processMeasurements)
    << qMakePair(Vtl15Imo::Operation_Phasor, &Processor::processPhasor)
    << qMakePair(Vtl15Imo::Operation_Harmonics, &Processor::processHarmonics)
    << qMakePair(Vtl15Imo::Operation_AnalyzerStatus, &Processor::processAnalyzerStatus);

// The single wires a wire mask may hold, in the order they are asked for.
const QList<Wire> s_processorWires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};

// Waveform resolutions of the live screen and the sample encodings they ask for.
const Vtl15CmgMap<qint32, int> s_resolutionFrameTypes = Vtl15CmgMap<qint32, int>()
    << qMakePair(qint32(1), int(Vtl15CmmR26OscillogramValues::FrameType_128xUChar))
    << qMakePair(qint32(3), int(Vtl15CmmR26OscillogramValues::FrameType_256xUShort));

// Harmonic quantities of each preset of the harmonics tab.
const Vtl15CmgMap<quint32, int> s_presetQuantities = Vtl15CmgMap<quint32, int>()
    << qMakePair(quint32(0), Processor::kVoltageCurrentQuantities)
    << qMakePair(quint32(1), Processor::kPowerQuantities);

// Quantity 5 of the total values: the measured mains frequency.
constexpr int kFrequencyQuantity = 5;

bool presentUnitAuthorised()
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    return unit.isValid() && !unit.code().isNull();
}

QString presentModule()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module();
}

int maskOf(Wires wires)
{
    return int(wires);
}

} // namespace

// The two standard sources are stored as functions, not as values, so each run asks for the unit
// present at that moment. They can be replaced through the setters.
Vtl15CclR26OperationProcessor::Vtl15CclR26OperationProcessor(Vtl15IetR26Processor* processor)
    : m_processor(processor ? processor : Vtl15CetR26Processor::standard())
    , m_connected(presentUnitAuthorised)
    , m_module(presentModule)
{
}

Vtl15CclR26OperationProcessor::~Vtl15CclR26OperationProcessor() = default;

// A wire counts only when all bits of its value are set in the mask. A mask made of Wire_N and
// Wire_L1 gives L1, then N, because the order comes from the list and not from the mask; a mask of
// 0 gives an empty list.
QList<Wire> Vtl15CclR26OperationProcessor::wiresOf(int wires)
{
    QList<Wire> result;
    for (const Wire wire : s_processorWires) {
        if ((wires & int(wire)) == int(wire))
            result << wire;
    }
    return result;
}

QList<Vtl15Imo::Operation> Vtl15CclR26OperationProcessor::operations()
{
    return s_operationToMethod.keys();
}

quint8 Vtl15CclR26OperationProcessor::frequencySelector(float frequencyHz, quint8 fallback)
{
    // The negated comparison also catches NaN, for which every ordering test is false. So 0,
    // negative values and NaN keep the fallback, while 49.9 selects 50 Hz, and 55.0 and 59.9
    // select 60 Hz.
    if (isInvalidFloat(frequencyHz) || !(frequencyHz > 0.0f))
        return fallback;
    return frequencyHz >= kSixtyHertzFromHz ? quint8(Vtl15CmmR26OscillogramValues::Frequency_60Hz)
                                            : quint8(Vtl15CmmR26OscillogramValues::Frequency_50Hz);
}

void Vtl15CclR26OperationProcessor::resetLiveMode()
{
    // Only the mark is set, because the caller may be on another thread and the cluster belongs to
    // the thread that runs process. Several requests before the next check merge into a single
    // reset.
    QMutexLocker locker(&m_mutex);
    m_resetPending = true;
}

bool Vtl15CclR26OperationProcessor::isResetPending()
{
    QMutexLocker locker(&m_mutex);
    return m_resetPending;
}

bool Vtl15CclR26OperationProcessor::applyPendingReset(Vtl15CclR26DataCluster& cluster)
{
    // Test, reset and clearing happen under one lock, so a request arriving meanwhile waits and
    // sets the mark again afterwards instead of being lost. The mutex is not recursive: nothing
    // called from here may come back to resetLiveMode or isResetPending.
    QMutexLocker locker(&m_mutex);
    if (!m_resetPending)
        return false;
    cluster.reset();
    m_resetPending = false;
    return true;
}

Status Vtl15CclR26OperationProcessor::process(Vtl15Imo& operation, Vtl15CclR26DataCluster& cluster,
                                              bool* tookReset)
{
    // An outstanding reset is applied before the lookup, so the operation starts on default
    // records. The result is reported at once, which keeps tookReset valid on the early returns
    // below.
    bool took = applyPendingReset(cluster);
    if (tookReset)
        *tookReset = took;
    const auto found = s_operationToMethod.constFind(operation.type());
    if (found == s_operationToMethod.constEnd()) {
        qWarning() << "invalid operatation type identifier:" << int(operation.type());
        cluster.reset();
        return Status_ArgumentInvalid;
    }
    if (!found.value()) {
        qWarning() << "erroneous s_operationToMethod content";
        cluster.reset();
        return Status_ArgumentInvalid;
    }
    // The entry is a pointer to a member function, hence the call through this. The methods leave
    // the cluster as it stands when they fail; clearing it is done here, for all of them.
    const Status result = (this->*found.value())(operation, cluster);
    if (result != Status_Ok) {
        qCDebug(lcCommunicationR26)
            << "unable to process operation. status:" << statusToString(result);
        // This path does not look at the mark again. A reset requested while the failing operation
        // ran stays pending, is not reported through tookReset, and is applied by the next call.
        cluster.reset();
        return result;
    }
    // Catches a request that came in during the exchange; without it, values from before the reset
    // would be handed out once more. The call must stand left of the ||: with took first, a reset
    // applied at the start would short-circuit it and leave the new request pending.
    took = applyPendingReset(cluster) || took;
    if (tookReset)
        *tookReset = took;
    return Status_Ok;
}

Status Vtl15CclR26OperationProcessor::sendTelegram(Vtl15ItgR26& telegram)
{
    const Status result = m_processor->process(&telegram);
    if (result != Status_Ok)
        qCDebug(lcCommunicationR26)
            << "unable to process telegram. status:" << statusToString(result);
    return result;
}

// Both phase records and the oscillogram's frequency are changed only after a successful exchange.
// Waveforms and phasor pass 0 as the wire mask, measurements passes the wires of its poll.
Status Vtl15CclR26OperationProcessor::livePhase(int wires, Vtl15CclR26DataCluster& cluster)
{
    Vtl15CmmR26LiveModePhase phase;
    phase.setWires(wires);
    Vtl15CmmR26LiveModeHarmonicsPhase request;
    request.setFrameType(Vtl15CmmR26LiveModeHarmonicsPhase::kFramePhase);
    request.setPhase(phase);
    Vtl15CtmR26LiveGet telegram;
    telegram.setLiveValues(request);
    const Status result = sendTelegram(telegram);
    if (result != Status_Ok)
        return result;
    const Vtl15CmmR26LiveModePhase& answer = telegram.liveValues().phase();
    cluster.updatePhase(answer);
    // The oscillogram's time base follows the analyzer's mains: 60 Hz mains get 60 Hz periods.
    Vtl15CmmR26OscillogramValues oscillogram = cluster.oscillogram();
    // The frequency is taken from the answer itself, so it is updated even when the interpreter
    // lets neither phase record accept that answer. A measured 59.98 sets the 60 Hz selector; an
    // unusable value passes the present selector back as fallback and changes nothing.
    oscillogram.setFrequency(frequencySelector(answer.totalValues().quantity(kFrequencyQuantity),
                                               oscillogram.frequency()));
    cluster.setOscillogram(oscillogram);
    return Status_Ok;
}

Status Vtl15CclR26OperationProcessor::processWaveforms(Vtl15Imo& operation,
                                                       Vtl15CclR26DataCluster& cluster)
{
    // An empty check function counts as not connected, so clearing it through setConnectionCheck
    // blocks the live operations.
    if (!m_connected || !m_connected())
        return Status_NotConnected;
    const auto* poll = dynamic_cast<const Vtl15CmotWaveforms*>(&operation);
    if (!poll) {
        qWarning() << "unable to cast argument";
        return Status_ArgumentInvalid;
    }
    // Resolution 1 asks for the 128 sample encoding and 3 for the 256 sample one. Any other
    // number, such as 2, ends here before a telegram is sent.
    const auto frameType = s_resolutionFrameTypes.constFind(poll->resolution());
    if (frameType == s_resolutionFrameTypes.constEnd()) {
        qWarning() << "invalid resolution argument:" << poll->resolution();
        return Status_ArgumentInvalid;
    }
    Vtl15CmmR26OscillogramValues request;
    // The selector of the last answer, so the periods are checked against the known mains.
    request.setFrequency(cluster.oscillogram().frequency());
    request.setPeriods(kWaveformPeriods);
    request.setFrameType(frameType.value());
    request.setChannels(Vtl15CmmR26OscillogramValues::Quantity_Voltage, maskOf(poll->wires()));
    // The current channels follow the same wires as the voltages, or get an empty mask when the
    // poll does not want currents.
    request.setChannels(Vtl15CmmR26OscillogramValues::Quantity_Current,
                        poll->currents() ? maskOf(poll->wires()) : 0);
    Vtl15CtmR26OscillogramGet oscillogram;
    oscillogram.setOscillogram(request);
    Status result = sendTelegram(oscillogram);
    if (result != Status_Ok) {
        qCDebug(lcCommunicationR26)
            << "unable to process telegram. status:" << statusToString(result);
        return result;
    }
    Vtl15CmmR26OscillogramValues answer = oscillogram.oscillogram();
    // The selector the request was made with is put into the answer, so livePhase below has a
    // known fallback if the measured frequency is unusable.
    answer.setFrequency(request.frequency());
    cluster.setOscillogram(answer);
    // Has to follow setOscillogram: livePhase changes the frequency of the oscillogram held by the
    // cluster, and storing the answer afterwards would overwrite that with the older selector.
    result = livePhase(0, cluster);
    if (result != Status_Ok)
        qCDebug(lcCommunicationR26)
            << "unable to process telegram. status:" << statusToString(result);
    return result;
}

Status Vtl15CclR26OperationProcessor::processTimeplot(Vtl15Imo& operation,
                                                      Vtl15CclR26DataCluster& cluster)
{
    // No cast is needed, as nothing of the poll goes into the request: it is the same shared frame
    // each time.
    Q_UNUSED(operation)
    if (!m_connected || !m_connected())
        return Status_NotConnected;
    Vtl15CmmR26BaseParameters request;
    request.setFrameType(Vtl15CmmR26BaseParameters::kFrameShared);
    request.setWire(Wire_L1);
    Vtl15CtmR26BaseParametersGet telegram;
    telegram.setBaseParameters(request);
    const Status result = sendTelegram(telegram);
    if (result != Status_Ok) {
        qCDebug(lcCommunicationR26)
            << "unable to process telegram. status:" << statusToString(result);
        return result;
    }
    cluster.setShared(telegram.baseParameters().shared());
    return Status_Ok;
}

Status Vtl15CclR26OperationProcessor::processMeasurements(Vtl15Imo& operation,
                                                          Vtl15CclR26DataCluster& cluster)
{
    if (!m_connected || !m_connected())
        return Status_NotConnected;
    const auto* poll = dynamic_cast<const Vtl15CmotMeasurements*>(&operation);
    if (!poll) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    const Status result = livePhase(maskOf(poll->wires()), cluster);
    if (result != Status_Ok)
        qCDebug(lcCommunicationR26)
            << "unable to process telegram. status:" << statusToString(result);
    return result;
}

Status Vtl15CclR26OperationProcessor::processPhasor(Vtl15Imo& operation,
                                                    Vtl15CclR26DataCluster& cluster)
{
    if (!m_connected || !m_connected())
        return Status_NotConnected;
    if (!dynamic_cast<const Vtl15CmotPhasor*>(&operation)) {
        qWarning() << "unable to cast argument";
        return Status_ArgumentInvalid;
    }
    // The phase exchange comes first, and a failure there means that the phasor frame is not
    // requested. If only the second exchange fails, the phase records are already updated, and
    // process clears them.
    Status result = livePhase(0, cluster);
    if (result != Status_Ok) {
        qCDebug(lcCommunicationR26)
            << "unable to process telegram. status:" << statusToString(result);
        return result;
    }
    Vtl15CmmR26BaseParameters request;
    request.setFrameType(Vtl15CmmR26BaseParameters::kFramePhasor);
    request.setWire(Wire_L1);
    Vtl15CtmR26BaseParametersGet telegram;
    telegram.setBaseParameters(request);
    result = sendTelegram(telegram);
    if (result != Status_Ok) {
        qCDebug(lcCommunicationR26)
            << "unable to process telegram. status:" << statusToString(result);
        return result;
    }
    cluster.setPhasor(telegram.baseParameters().phasor());
    return Status_Ok;
}

Status Vtl15CclR26OperationProcessor::processHarmonics(Vtl15Imo& operation,
                                                       Vtl15CclR26DataCluster& cluster)
{
    if (!m_connected || !m_connected())
        return Status_NotConnected;
    const auto* poll = dynamic_cast<const Vtl15CmotHarmonics*>(&operation);
    if (!poll) {
        qWarning() << "invalid argument type";
        return Status_ArgumentInvalid;
    }
    const QList<Wire> wires = wiresOf(int(poll->wire()));
    // An empty selection succeeds without a telegram and leaves the stored harmonics alone. This
    // is decided before the preset is looked at, so an unknown preset goes unreported here.
    if (wires.isEmpty())
        return Status_Ok;
    const auto quantities = s_presetQuantities.constFind(poll->preset());
    if (quantities == s_presetQuantities.constEnd()) {
        qWarning() << "invalid preset identifier:" << poll->preset();
        return Status_ArgumentInvalid;
    }
    // One exchange per wire, each with a fresh request. If L1 succeeds and L2 fails, L1 is already
    // stored and L3 is not asked for; run through process, the whole cluster is then reset.
    for (const Wire wire : wires) {
        Vtl15CmmR26LiveModeHarmonics harmonics;
        harmonics.setWire(wire);
        harmonics.setQuantities(quantities.value());
        Vtl15CmmR26LiveModeHarmonicsPhase request;
        request.setFrameType(Vtl15CmmR26LiveModeHarmonicsPhase::kFrameHarmonics);
        request.setHarmonics(harmonics);
        Vtl15CtmR26LiveGet telegram;
        telegram.setLiveValues(request);
        const Status result = sendTelegram(telegram);
        if (result != Status_Ok) {
            qCDebug(lcCommunicationR26)
                << "unable to process telegram. status:" << statusToString(result);
            return result;
        }
        cluster.setHarmonics(wire, telegram.liveValues().harmonics());
    }
    return Status_Ok;
}

Status Vtl15CclR26OperationProcessor::processAnalyzerStatus(Vtl15Imo& operation,
                                                            Vtl15CclR26DataCluster& cluster)
{
    if (!m_connected || !m_connected())
        return Status_NotConnected;
    if (!dynamic_cast<const Vtl15CmotAnalyzerStatus*>(&operation)) {
        qWarning() << "unable to cast argument";
        return Status_ArgumentInvalid;
    }
    Vtl15CtcR26StateGet state;
    Status result = sendTelegram(state);
    if (result != Status_Ok) {
        qCDebug(lcCommunicationR26)
            << "unable to process telegram. status:" << statusToString(result);
        return result;
    }
    // Stored before the version is requested, so a later failure in this method leaves a new state
    // beside the old version until process resets both.
    cluster.setAnalyzer(state.analyzerState());
    Vtl15CtcR26VersionGet version;
    result = sendTelegram(version);
    if (result != Status_Ok) {
        qCDebug(lcCommunicationR26)
            << "unable to process telegram. status:" << statusToString(result);
        return result;
    }
    Vtl15CmsR26Version record = version.version();
    // The module name selects the validator that translates the meter name. Without a module
    // source an empty string is looked up. A missing validator fails the operation although both
    // telegrams succeeded, so the version is not stored with an untranslated name.
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(m_module ? m_module() : QString());
    if (!validator) {
        qWarning() << "unable to obtain validator";
        return Status_NotFound;
    }
    record.setMeterName(validator->modelName(record.meterName()));
    cluster.setVersion(record);
    return Status_Ok;
}

} // namespace Vtl15
