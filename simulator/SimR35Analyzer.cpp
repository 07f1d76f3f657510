#include "SimR35Analyzer.h"

#include "SimCardUsage.h"

#include "AnalyzerInstallationCorrectnessTelegram.h"
#include "AutomaticAccessoriesInfo.h"
#include "GroupMaxTime.h"
#include "GsmStatusTelegramRead.h"
#include "ModelFacts.h"
#include "R35LiveCodes.h"
#include "R35PointTelegrams.h"
#include "R35WaveformCounts.h"
#include "SimFaults.h"
#include "SimLiveSignal.h"
#include "SimR35RawTelegram.h"
#include "SimR35StatusLayouts.h"
#include "SimR57PointTelegrams.h"
#include "SimSite.h"
#include "SimTelegramCounter.h"
#include "SimulatorLogging.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15CmtR35Header.h"
#include "Vtl15CssR35mtHeader_Entire.h"
#include "Vtl15CtfR35Create.h"
#include "Vtl15CtfR35CurrentDirectoryChange.h"
#include "Vtl15CtfR35CurrentDirectoryList.h"
#include "Vtl15CtfR35CurrentDirectoryPrint.h"
#include "Vtl15CtfR35FileClose.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CtfR35FileWrite.h"
#include "Vtl15CtfR35Format.h"
#include "Vtl15CtfR35Remove.h"
#include "Vtl15CtmR35Harmonics.h"
#include "Vtl15CtmR35Parameters.h"
#include "Vtl15CtmR35Phasor.h"
#include "Vtl15CtmR35TimePlot.h"
#include "Vtl15CtmR35Waveforms.h"
#include "Vtl15CtoR35ConfirmDataRemoval.h"
#include "Vtl15CtsR35AnalyzerCode.h"
#include "Vtl15CtsR35AnalyzerConfigurationRead.h"
#include "Vtl15CtsR35AnalyzerConfigurationWrite.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35AnalyzerLanguageRead.h"
#include "Vtl15CtsR35AnalyzerLanguageWrite.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15CtsR35ApnPassword.h"
#include "Vtl15CtsR35ClampsOrientationRead.h"
#include "Vtl15CtsR35ClampsOrientationWrite.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "Vtl15CtsR35ConnectionEnd.h"
#include "Vtl15CtsR35DiskInfo.h"
#include "Vtl15CtsR35DiskQuotaRead.h"
#include "Vtl15CtsR35DiskQuotaWrite.h"
#include "Vtl15CtsR35FirmwareUpdate.h"
#include "Vtl15CtsR35GpsConfigurationRead.h"
#include "Vtl15CtsR35GpsConfigurationWrite.h"
#include "Vtl15CtsR35GsmAlarmListRead.h"
#include "Vtl15CtsR35GsmAlarmListWrite.h"
#include "Vtl15CtsR35GsmConfigurationRead.h"
#include "Vtl15CtsR35GsmConfigurationWrite.h"
#include "Vtl15CtsR35KeyboardCode.h"
#include "Vtl15CtsR35OperationProgress.h"
#include "Vtl15CtsR35RealTimeClockRead.h"
#include "Vtl15CtsR35RealTimeClockWrite.h"
#include "Vtl15CtsR35RegistrationControl.h"
#include "Vtl15CtsR35SimCardPin.h"
#include "Vtl15CtsR35SimCardPinChange.h"
#include "Vtl15CtsR35SimCardPuk.h"
#include "Vtl15CtsR64WiFiConfigurationRead.h"
#include "Vtl15CtsR64WiFiConfigurationWrite.h"
#include "Vtl15ItsR35MeasurementPoint.h"

#include <QtCore/QDateTime>
#include <QtCore/QMutexLocker>
#include <QtCore/QtMath>
#include <QtNetwork/QHostAddress>

#include <algorithm>
#include <cmath>

namespace Vtl {

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

constexpr int kHeaderBytes = Vtl15ItgR35::kHeaderBytes;
constexpr int kEmptyFrameBytes = Vtl15ItgR35::kEmptyFrameBytes;
constexpr quint8 kAnswerBit = 0x01;
// The type byte of a container request: identifier 63, operation Write.
constexpr quint8 kContainerRequestType =
    (Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Other_Transport << 2) | 0x02;
// The longest meter name the identity answer carries.
constexpr int kMeterNameBytes = 7;

int frameSize(const QByteArray& frame)
{
    return quint8(frame.at(0)) | (quint8(frame.at(1)) << 8);
}

constexpr int kPointCount = SimR35Analyzer::kPointCount;
// The installation check's result byte for a correct part.
constexpr char kInstallationCorrect = 1;
// The GSM status answer: registered in the home network, three bars.
constexpr quint8 kGsmRegisteredState = 1;
constexpr quint8 kGsmSignalLevel = 3;
constexpr quint32 kBytesPerCluster = SimR35Analyzer::kBytesPerCluster;
constexpr quint32 kClusterCount = SimR35Analyzer::kClusterCount;
constexpr quint64 kNanosecondsPerSecond = 1000000000;

// A write-only row: the analyzer accepts the record and keeps nothing.
template <typename T>
SimR35Analyzer::Row accepted();

// A row for telegram class T whose handler takes the concrete class.
template <typename T, typename F>
SimR35Analyzer::Row row(F handler, bool withoutSession = false)
{
    T prototype;
    SimR35Analyzer::Row r;
    r.identifier = prototype.identifier();
    r.operation = prototype.operation();
    r.create = [](const SimR35Analyzer&, const QByteArray&) {
        return std::unique_ptr<Vtl15ItgR35>(new T);
    };
    r.handle = [handler](SimR35Analyzer& analyzer, Vtl15ItgR35& telegram) {
        return handler(analyzer, static_cast<T&>(telegram));
    };
    r.withoutSession = withoutSession;
    return r;
}

// The chain index of the recording-configuration frame among the point telegrams.
constexpr int kFrameLayoutIndex = 5;

// The GPS signal the simulated analyzers have at their site.
constexpr quint8 kGpsSignalLevel = 3;

// Value k (from 0) of a harmonics quantity of the live signal: harmonic order k + 1 for the
// harmonic quantities, interharmonic group k for the interharmonic ones. Amplitudes in volts and
// amperes, angles in radians (an order's angle is the order times its fundamental's; the angle
// between voltage and current only where both carry the order), powers in watts and vars.
double harmonicValue(int quantity, Wire wire, int index)
{
    using Live = Vtl15CmmR35Consts;
    switch (quantity) {
    case Live::HarmonicQuantity_VoltageInterharmonics:
        return SimLiveSignal::voltageInterharmonicRms(wire, index);
    case Live::HarmonicQuantity_CurrentInterharmonics:
        return SimLiveSignal::currentInterharmonicRms(wire, index);
    default: break;
    }
    const int order = index + 1;
    const double voltage = SimLiveSignal::voltageHarmonicRms(wire, order);
    const double current = SimLiveSignal::currentHarmonicRms(wire, order);
    constexpr double kRadiansPerDegree = M_PI / 180.0;
    const double voltageAngle =
        std::remainder(order * SimLiveSignal::voltageAngleDegrees(wire), 360.0) * kRadiansPerDegree;
    const double currentAngle =
        std::remainder(order * SimLiveSignal::currentAngleDegrees(wire), 360.0) * kRadiansPerDegree;
    const bool both = voltage > 0.0 && current > 0.0;
    const double shift = both ? voltageAngle - currentAngle : 0.0;
    switch (quantity) {
    case Live::HarmonicQuantity_VoltageAmplitudes: return voltage;
    case Live::HarmonicQuantity_CurrentAmplitudes: return current;
    case Live::HarmonicQuantity_VoltageAngles: return voltage > 0.0 ? voltageAngle : 0.0;
    case Live::HarmonicQuantity_CurrentAngles: return current > 0.0 ? currentAngle : 0.0;
    case Live::HarmonicQuantity_PhaseShifts: return shift;
    case Live::HarmonicQuantity_ActivePowers: return voltage * current * std::cos(shift);
    case Live::HarmonicQuantity_ReactivePowers: return voltage * current * std::sin(shift);
    default: return 0.0;
    }
}

// The models whose settings the program reads with the R18 session.
bool isR18Line(const QString& model)
{
    return model == QLatin1String("OQT-R18") || model == QLatin1String("OQT-R18P");
}

// The configuration a point holds before anything was written to it: 230 V in a wye system with
// neutral, 10-minute averages with 200 ms voltage and current values, and four registration
// intervals, so that every layout and the frame can carry it.

constexpr qint32 kWaveshapeHoldOff = 10;

Vtl15CmsR35MeasurementPoint defaultPoint(int index)
{
    const auto day = [](int n) {
        Vtl15CmtDateTime value;
        value.setDateTime(2026, 1, quint8(n), 0, 0, 0);
        return value;
    };
    using Config = OqtMeterRecordingConfiguration;
    Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(index));
    Config config;
    config.setNominalVoltage(230.0f);
    config.setMainsType(Mains_WyeN);
    // Clamps on the phase currents, so that the program measures (and shows) currents and power.
    for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3})
        config.setClamps(wire, Clamps_V16);
    config.setAveragingTime(Config::ValueKind_General, Averaging_10min);
    config.setAveragingTime(Config::ValueKind_Voltage, Averaging_200ms);
    config.setAveragingTime(Config::ValueKind_Current, Averaging_200ms);
    for (int n = 1; n <= 4; ++n)
        config.setRegistrationInterval(static_cast<Vtl15CmgR35Consts::RegIntervalNumber>(n),
                                       Vtl15CmsTimeInterval(day(n), day(n + 10)));
    auto* rvc = config.groups().groupAs<Vtl15CmsR35GroupRVC>(Vtl15CmsR35Consts::GroupId_37_RVC);
    if (rvc != nullptr) {
        // A 3 % step with a 2.5 % hysteresis, which stays below it.
        rvc->setFirstValue(3.0f);
        rvc->setSecondValue(2.5f);
    }
    // The wave-shape events' hold-off time within the firmware's range.
    if (auto* waveshape =
            config.groups().groupAs<Vtl::GroupMaxTime>(Vtl15CmsR35Consts::GroupId_49_Waveshape))
        waveshape->setTime(kWaveshapeHoldOff);
    point.setPointConfiguration(config);
    return point;
}

constexpr Wire kPhaseWires[] = {Wire_L1, Wire_L2, Wire_L3};
constexpr qint64 kMillisecondsPerHour = 3600 * 1000;

// The live values of one wire of the synthetic signal; the energy counters have run for hours at
// the signal's powers.
Vtl15CmmR35PhaseValues livePhaseValues(Wire wire, double hours)
{
    using Phase = Vtl15CmmR35PhaseValues;
    namespace S = SimLiveSignal;
    Phase values;
    const double s = S::apparentPowerVa(wire);
    const double p = S::activePowerW(wire);
    const double q = S::reactivePowerVar(wire);
    const double s1 = S::voltageHarmonicRms(wire, 1) * S::currentHarmonicRms(wire, 1);
    values.setVoltage(Phase::VoltageType_Rms, float(S::voltageRms(wire)));
    values.setVoltage(Phase::VoltageType_RmsPhaseToPhase, float(S::lineVoltageRms(wire)));
    values.setVoltage(Phase::VoltageType_Dc, 0.0f);
    // The first form of each distortion is of the RMS value, the second of the fundamental.
    values.setVoltage(Phase::VoltageType_ThdA, float(S::voltageThdOfRmsPercent(wire)));
    values.setVoltage(Phase::VoltageType_ThdB, float(S::voltageThdOfFundamentalPercent(wire)));
    values.setVoltage(Phase::VoltageType_TidA, float(S::voltageTidOfRmsPercent(wire)));
    values.setVoltage(Phase::VoltageType_TidB, float(S::voltageTidOfFundamentalPercent(wire)));
    values.setCurrent(Phase::CurrentType_Rms, float(S::currentRms(wire)));
    values.setCurrent(Phase::CurrentType_Dc, 0.0f);
    values.setCurrent(Phase::CurrentType_ThdA, float(S::currentThdOfRmsPercent(wire)));
    values.setCurrent(Phase::CurrentType_ThdB, float(S::currentThdOfFundamentalPercent(wire)));
    values.setCurrent(Phase::CurrentType_TidA, float(S::currentTidOfRmsPercent(wire)));
    values.setCurrent(Phase::CurrentType_TidB, float(S::currentTidOfFundamentalPercent(wire)));
    values.setPower(Phase::PowerType_Active, float(p));
    values.setPower(Phase::PowerType_Reactive, float(q));
    values.setPower(Phase::PowerType_Apparent, float(s));
    values.setPower(Phase::PowerType_Distortion, float(S::distortionPowerVa(wire)));
    // The inductive load only draws: the counters of the drawn energies run, the others stand.
    values.setEnergy(Phase::EnergyType_ActivePositive, float(p * hours));
    values.setEnergy(Phase::EnergyType_ActiveNegative, 0.0f);
    values.setEnergy(Phase::EnergyType_ReactivePositive, float(q * hours));
    values.setEnergy(Phase::EnergyType_ReactiveNegative, 0.0f);
    values.setEnergy(Phase::EnergyType_Apparent, float(s * hours));
    values.setCoefficient(Phase::CoefficientType_PowerFactor, s > 0 ? float(p / s) : 0.0f);
    values.setCoefficient(Phase::CoefficientType_CosPhi, s1 > 0 ? float(p / s1) : 0.0f);
    values.setCoefficient(Phase::CoefficientType_TanPhi, p > 0 ? float(q / p) : 0.0f);
    values.setCoefficient(Phase::CoefficientType_KFactor, float(S::currentKFactor(wire)));
    values.setCoefficient(Phase::CoefficientType_CrestFactorVoltage,
                          float(S::voltageCrestFactor(wire)));
    values.setCoefficient(Phase::CoefficientType_CrestFactorCurrent,
                          float(S::currentCrestFactor(wire)));
    const bool phase = S::voltageRms(wire) > 0;
    values.setCoefficient(Phase::CoefficientType_Pst, phase ? float(S::kShortTermFlicker) : 0.0f);
    values.setCoefficient(Phase::CoefficientType_Plt, phase ? float(S::kLongTermFlicker) : 0.0f);
    return values;
}

// The three-phase values of the synthetic signal: the sums of the phases, a balanced system
// (only positive-sequence components, no unbalance) at the signal's frequency; the energy counters
// have run for hours.
Vtl15CmmR35AggregateValues liveAggregateValues(double hours)
{
    using Aggregate = Vtl15CmmR35AggregateValues;
    namespace S = SimLiveSignal;
    double p = 0.0;
    double q = 0.0;
    double s = 0.0;
    double d = 0.0;
    for (const Wire wire : kPhaseWires) {
        p += S::activePowerW(wire);
        q += S::reactivePowerVar(wire);
        s += S::apparentPowerVa(wire);
        d += S::distortionPowerVa(wire);
    }
    Aggregate values;
    values.setCoefficient(Aggregate::CoefficientType_Frequency, float(S::kFrequencyHz));
    values.setPower(Aggregate::PowerType_Active, float(p));
    values.setPower(Aggregate::PowerType_Reactive, float(q));
    values.setPower(Aggregate::PowerType_Apparent, float(s));
    values.setPower(Aggregate::PowerType_Distortion, float(d));
    values.setEnergy(Aggregate::EnergyType_ActivePositive, float(p * hours));
    values.setEnergy(Aggregate::EnergyType_ActiveNegative, 0.0f);
    values.setEnergy(Aggregate::EnergyType_ReactivePositive, float(q * hours));
    values.setEnergy(Aggregate::EnergyType_ReactiveNegative, 0.0f);
    values.setEnergy(Aggregate::EnergyType_Apparent, float(s * hours));
    values.setCoefficient(Aggregate::CoefficientType_PowerFactor, float(p / s));
    values.setCoefficient(Aggregate::CoefficientType_CosPhi,
                          float(std::cos(qDegreesToRadians(S::kCurrentLagDegrees))));
    values.setCoefficient(Aggregate::CoefficientType_TanPhi, float(q / p));
    values.setCoefficient(Aggregate::CoefficientType_Other, 0.0f);
    values.setVoltage(Aggregate::VoltageType_SequenceZero, 0.0f);
    values.setVoltage(Aggregate::VoltageType_SequencePositive,
                      float(S::voltageHarmonicRms(Wire_L1, 1)));
    values.setVoltage(Aggregate::VoltageType_SequenceNegative, 0.0f);
    values.setVoltage(Aggregate::VoltageType_UnbalanceNegative, 0.0f);
    values.setVoltage(Aggregate::VoltageType_UnbalanceZero, 0.0f);
    values.setCurrent(Aggregate::CurrentType_SequenceZero, 0.0f);
    values.setCurrent(Aggregate::CurrentType_SequencePositive,
                      float(S::currentHarmonicRms(Wire_L1, 1)));
    values.setCurrent(Aggregate::CurrentType_SequenceNegative, 0.0f);
    values.setCurrent(Aggregate::CurrentType_UnbalanceNegative, 0.0f);
    values.setCurrent(Aggregate::CurrentType_UnbalanceZero, 0.0f);
    return values;
}

// The quadrant values: the inductive load draws active power, so its tangent and reactive energy
// fall in the first quadrant (inductive, positive); the other quadrants stay 0.
Vtl15CmmR35QuadrantValues liveQuadrantValues()
{
    using Quadrants = Vtl15CmmR35QuadrantValues;
    Quadrants values;
    const float tangent = float(std::tan(qDegreesToRadians(SimLiveSignal::kCurrentLagDegrees)));
    for (const int parameter : Quadrants::parameters()) {
        for (const int column : Quadrants::columns()) {
            values.setValue(parameter, column,
                            parameter == Quadrants::QuadrantTypes_TanPhiLPositive ? tangent : 0.0f);
        }
    }
    return values;
}

// The modem state the status answer reports: a SIM card that waits for a code stops the modem
// there; a ready card lets it connect.
Vtl15CmsR35AnalyzerStatus::GsmModemState modemStateOf(SimSubscriberCard::State state)
{
    switch (state) {
    case SimSubscriberCard::State_WaitsForPin:
        return Vtl15CmsR35AnalyzerStatus::GsmModemState_InvalidPIN;
    case SimSubscriberCard::State_WaitsForPuk:
        return Vtl15CmsR35AnalyzerStatus::GsmModemState_PUKRequired;
    case SimSubscriberCard::State_Ready: break;
    }
    return Vtl15CmsR35AnalyzerStatus::GsmModemState_Connected;
}

template <typename T>
SimR35Analyzer::Row accepted()
{
    return row<T>([](SimR35Analyzer&, T&) { return Consts::TelegramErrorCode_Ok; });
}

} // namespace

template <typename R, typename W>
void SimR35Analyzer::addSettingsPair(std::vector<Row>& rows, std::function<void(R&)> initial)
{
    rows.push_back(row<R>([initial](SimR35Analyzer& a, R& t) {
        auto stored = a.m_stored.find(t.identifier());
        if (stored != a.m_stored.end())
            t.setRecord(static_cast<const W&>(*stored->second).record());
        else if (initial)
            initial(t);
        return Consts::TelegramErrorCode_Ok;
    }));
    rows.push_back(row<W>([](SimR35Analyzer& a, W& t) {
        a.m_stored[t.identifier()].reset(t.clone());
        return Consts::TelegramErrorCode_Ok;
    }));
}

int SimR35Analyzer::pointLayoutIndex() const
{
    return R35PointTelegrams::chainIndex(
        m_identity.firmware(), m_identity.model, m_identity.model,
        R35PointTelegrams::settingsFormatVersions(m_identity.model));
}

std::unique_ptr<Vtl15ItgR35>
SimR35Analyzer::createPointTelegram(Consts::TelegramOperation operation,
                                    const QByteArray& request) const
{
    // The R57 line keeps its single point in a layout of its own.
    if (std::unique_ptr<Vtl15ItsR35MeasurementPoint> own =
            createR57PointTelegram(m_identity.model, operation == Consts::TelegramOperation_Write))
        return own;
    const auto create = [operation](int index) {
        return operation == Consts::TelegramOperation_Read ? R35PointTelegrams::createRead(index)
                                                           : R35PointTelegrams::createWrite(index);
    };
    // The program's first-layout telegrams write the point as a recording-configuration frame
    // and read a frame answer first, so the analyzer of that layout speaks the frame.
    const int layout = pointLayoutIndex();
    const int firmwareIndex = layout == 0 ? kFrameLayoutIndex : layout;
    if (!isR18Line(m_identity.model))
        return create(firmwareIndex);
    if (operation == Consts::TelegramOperation_Read)
        return create(kFrameLayoutIndex);
    std::unique_ptr<Vtl15ItsR35MeasurementPoint> frame = create(kFrameLayoutIndex);
    if (frame->setRequest(request) == Status_Ok)
        return frame;
    return create(firmwareIndex);
}

Vtl15CmsR35AnalyzerInfo SimR35Analyzer::infoOf(const SimR35Identity& identity)
{
    Vtl15CmsR35AnalyzerInfo info;
    info.setMeterName(identity.model.left(kMeterNameBytes));
    info.setFirmwareVersion(QStringLiteral(" "));
    info.setFirmwareVersionNumber(identity.firmware());
    info.setHardwareVersion(identity.hardware());
    info.setHardwareVersionNumber(identity.firmware());
    info.setSerialNumber(identity.serialNumber);
    return info;
}

SimR35Analyzer::SimR35Analyzer(const SimR35Identity& identity, SimFaultPlan* faults,
                               SimTelegramCounter* counter)
    : m_identity(identity)
    , m_faults(faults)
    , m_counter(counter)
    , m_simCard(identity.simCardPin, identity.simCardPuk)
{
    m_counting.start();
}

SimR35Analyzer::~SimR35Analyzer() = default;

double SimR35Analyzer::countedHours() const
{
    return double(m_counting.elapsed()) / double(kMillisecondsPerHour);
}

int SimR35Analyzer::analyzerState() const
{
    QMutexLocker locker(&m_mutex);
    return m_state;
}

int SimR35Analyzer::activePoint() const
{
    QMutexLocker locker(&m_mutex);
    return m_activePoint;
}

void SimR35Analyzer::setAnalyzerState(int state)
{
    QMutexLocker locker(&m_mutex);
    const bool wasRecording = m_state == AnalyzerStateSpace::AnalyzerState_InProgress;
    m_state = state;
    if (state == AnalyzerStateSpace::AnalyzerState_InProgress && !wasRecording)
        beginRecording();
    else if (state != AnalyzerStateSpace::AnalyzerState_InProgress && wasRecording)
        endRecording();
}

Vtl15CmtDateTime SimR35Analyzer::recordingBegin() const
{
    QMutexLocker locker(&m_mutex);
    return m_recordingBegin;
}

Vtl15CmtDateTime SimR35Analyzer::recordingEnd() const
{
    QMutexLocker locker(&m_mutex);
    return m_recordingEnd;
}

void SimR35Analyzer::beginRecording()
{
    m_recordingBegin = clockMoment();
    m_recordingEnd = Vtl15CmtDateTime();
}

void SimR35Analyzer::endRecording()
{
    // A stop without a recording leaves the last one as it ended.
    if (m_recordingBegin.isValid() && !m_recordingEnd.isValid())
        m_recordingEnd = clockMoment();
}

Vtl15CmsR35AnalyzerStatus SimR35Analyzer::currentStatus() const
{
    Vtl15CmsR35AnalyzerStatus status;
    status.setAnalyzerState(m_state);
    status.setActivePoint(Vtl15CmgMeasurementPointNumber(m_activePoint));
    status.setSerialNumber(m_identity.serialNumber);
    status.setBatteryVoltage(4.0f);
    status.setBatteryLevel(0.8f);
    status.setTemperature(float(SimLiveSignal::kTemperatureCelsius));
    status.setPllSynchronized(true);
    // A GPS fix with three bars at the site and the modem connected.
    status.setGpsTimeSynchronized(true);
    status.setGpsPositionValid(true);
    status.setGpsSignalLevel(kGpsSignalLevel);
    status.setGpsPosition(
        Vtl15CmsR35GpsPosition(float(kSiteLatitudeDegrees), float(kSiteLongitudeDegrees)));
    status.setGsmModemState(modemStateOf(m_simCard.state()));
    status.setPointFreeSpace(m_freeSpacePercent ? *m_freeSpacePercent : cardFreeSpacePercent());
    status.setRegIntervalNumber(Vtl15CmgR35Consts::RegIntervalNumber(m_intervalNumber));
    // The last recording's begin, and its end once stopped (one started by hand has no planned
    // end), and how long it ran: until now while it runs.
    status.setRegInterval(Vtl15CmsTimeInterval(
        m_recordingBegin, m_recordingEnd, m_recordingBegin.isValid(), m_recordingEnd.isValid()));
    if (m_recordingBegin.isValid()) {
        const Vtl15CmtDateTime until = m_recordingEnd.isValid() ? m_recordingEnd : clockMoment();
        const quint64 begin = m_recordingBegin.nanoseconds();
        const quint64 end = std::max(until.nanoseconds(), begin);
        status.setRegTime(quint32((end - begin) / kNanosecondsPerSecond));
    }
    return status;
}

float SimR35Analyzer::cardFreeSpacePercent() const
{
    const quint32 allocated = kClusterCount / kPointCount;
    const quint32 used =
        std::min(usedPointClusters(m_files.root(), m_activePoint + 1, kBytesPerCluster), allocated);
    return float(100.0 * double(allocated - used) / double(allocated));
}

Vtl15CmtDateTime SimR35Analyzer::clockMoment() const
{
    // Whole seconds: the status telegram carries no more.
    const qint64 ms = QDateTime::currentDateTimeUtc().addMSecs(m_clockOffsetMs).toMSecsSinceEpoch();
    return Vtl15CmtDateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(ms - ms % 1000, Qt::UTC));
}

void SimR35Analyzer::setStatusMemory(float freeSpacePercent, int intervalNumber)
{
    QMutexLocker locker(&m_mutex);
    m_freeSpacePercent = freeSpacePercent;
    m_intervalNumber = intervalNumber;
}

SimR35Identity SimR35Analyzer::identity() const
{
    QMutexLocker locker(&m_mutex);
    return m_identity;
}

void SimR35Analyzer::setIdentity(const SimR35Identity& identity)
{
    QMutexLocker locker(&m_mutex);
    m_identity = identity;
}

SimSubscriberCard::State SimR35Analyzer::simCardState() const
{
    QMutexLocker locker(&m_mutex);
    return m_simCard.state();
}

void SimR35Analyzer::setSimCardState(SimSubscriberCard::State state)
{
    QMutexLocker locker(&m_mutex);
    m_simCard.setState(state);
}

QString SimR35Analyzer::simCardPin() const
{
    QMutexLocker locker(&m_mutex);
    return m_simCard.pin();
}

void SimR35Analyzer::setFirmwareQuietMs(int ms)
{
    QMutexLocker locker(&m_mutex);
    m_firmwareQuietMs = ms;
}

void SimR35Analyzer::setCardFolder(const QString& folder)
{
    QMutexLocker locker(&m_mutex);
    m_files.setRoot(folder);
}

void SimR35Analyzer::setFormatStepPercent(int percent)
{
    QMutexLocker locker(&m_mutex);
    m_formatStepPercent = percent;
}

int SimR35Analyzer::sessionLink() const
{
    QMutexLocker locker(&m_mutex);
    return m_sessionLink;
}

Vtl15CmsR35AnalyzerConfiguration SimR35Analyzer::configuration() const
{
    QMutexLocker locker(&m_mutex);
    const auto stored = m_stored.find(Vtl15CtsR35AnalyzerConfigurationWrite().identifier());
    if (stored == m_stored.end())
        return Vtl15CmsR35AnalyzerConfiguration();
    return static_cast<const Vtl15CtsR35AnalyzerConfigurationWrite&>(*stored->second).record();
}

Vtl15CmsR35MeasurementPoint SimR35Analyzer::point(int index) const
{
    QMutexLocker locker(&m_mutex);
    const auto stored = m_points.find(index);
    return stored != m_points.end() ? stored->second : defaultPoint(index);
}

QMap<QString, QByteArray> SimR35Analyzer::settingsImages() const
{
    QMap<QString, QByteArray> images;
    for (int index = 0; index < kPointCount; ++index) {
        std::unique_ptr<Vtl15ItgR35> read =
            createPointTelegram(Consts::TelegramOperation_Read, QByteArray());
        static_cast<Vtl15ItsR35MeasurementPoint&>(*read).setRecord(point(index));
        images.insert(QStringLiteral("point %1").arg(index + 1), read->answerPayload());
    }
    QMutexLocker locker(&m_mutex);
    for (const auto& stored : m_stored) {
        std::unique_ptr<Vtl15ItgR35> copy(stored.second->clone());
        images.insert(QStringLiteral("telegram %1").arg(stored.first), copy->requestPayload());
    }
    return images;
}

int SimR35Analyzer::writtenPointCount() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_points.size());
}

Vtl15CmsR35ClampsOrientation SimR35Analyzer::clampsOrientation() const
{
    QMutexLocker locker(&m_mutex);
    const auto stored = m_stored.find(Vtl15CtsR35ClampsOrientationWrite().identifier());
    if (stored == m_stored.end())
        return Vtl15CmsR35ClampsOrientation();
    return static_cast<const Vtl15CtsR35ClampsOrientationWrite&>(*stored->second).record();
}

Vtl15CmsR35GsmAlarmList SimR35Analyzer::gsmAlarms() const
{
    QMutexLocker locker(&m_mutex);
    const auto stored = m_stored.find(Vtl15CtsR35GsmAlarmListWrite().identifier());
    if (stored == m_stored.end())
        return Vtl15CmsR35GsmAlarmList();
    return static_cast<const Vtl15CtsR35GsmAlarmListWrite&>(*stored->second).record();
}

void SimR35Analyzer::setGsmAlarms(const Vtl15CmsR35GsmAlarmList& alarms)
{
    Vtl15CtsR35GsmAlarmListWrite written;
    written.setRecord(alarms);
    QMutexLocker locker(&m_mutex);
    m_stored[written.identifier()].reset(written.clone());
}

QList<QByteArray> SimR35Analyzer::received() const
{
    QMutexLocker locker(&m_mutex);
    return m_received;
}

void SimR35Analyzer::clearReceived()
{
    QMutexLocker locker(&m_mutex);
    m_received.clear();
}

Vtl15CmsR35RealTimeClock SimR35Analyzer::clock() const
{
    QMutexLocker locker(&m_mutex);
    return currentClock();
}

qint64 SimR35Analyzer::clockAheadMs() const
{
    QMutexLocker locker(&m_mutex);
    return m_clockOffsetMs;
}

void SimR35Analyzer::setClockAheadMs(qint64 ms)
{
    QMutexLocker locker(&m_mutex);
    m_clockOffsetMs = ms;
}

Vtl15CmsR35RealTimeClock SimR35Analyzer::currentClock() const
{
    Vtl15CmsR35RealTimeClock clock;
    const auto stored = m_stored.find(Consts::TelegramIdentifier_Settings_RealTimeClock);
    if (stored != m_stored.end())
        clock = static_cast<const Vtl15CtsR35RealTimeClockWrite&>(*stored->second).record();
    const QDateTime now = QDateTime::currentDateTimeUtc().addMSecs(m_clockOffsetMs);
    const QDate date = now.date();
    const QTime time = now.time();
    clock.setDateTime(Vtl15CmsDateTime(quint16(date.year()), quint8(date.month()),
                                       quint8(date.day()), quint8(time.hour()),
                                       quint8(time.minute()), quint8(time.second())));
    return clock;
}

void SimR35Analyzer::linkLost(int link)
{
    QMutexLocker locker(&m_mutex);
    if (m_sessionLink == link)
        m_sessionLink = -1;
}

int SimR35Analyzer::identifierOf(const QByteArray& frame)
{
    return frame.size() < kHeaderBytes ? -1 : quint8(frame.at(2)) >> 2;
}

QByteArray SimR35Analyzer::rawErrorAnswer(quint8 typeByte, quint8 errorCode)
{
    QByteArray frame;
    frame.append(char(kEmptyFrameBytes));
    frame.append(char(0));
    frame.append(char(typeByte | kAnswerBit));
    frame.append(char(errorCode));
    frame.append(Vtl15CmgR35CrcCalculator().calculate(frame));
    return frame;
}

SimReply SimR35Analyzer::handle(int link, const QByteArray& frame)
{
    QMutexLocker locker(&m_mutex);
    m_currentLink = link;
    m_massStorageRequested = false;
    m_received.append(frame);
    SimReply reply;
    if (m_firmwareQuiet.isValid()) {
        if (m_firmwareQuiet.elapsed() < m_firmwareQuietMs) {
            if (m_counter != nullptr)
                m_counter->countTelegram(frame.size() >= kHeaderBytes ? quint8(frame.at(2)) >> 2
                                                                      : 0);
            reply.silent = true;
            return reply;
        }
        // Restarted: the session is gone.
        m_firmwareQuiet.invalidate();
        m_sessionLink = -1;
    }
    // Only the write form of identifier 63 is a container; its read form is an unknown telegram.
    if (frame.size() >= kHeaderBytes
        && (quint8(frame.at(2)) & ~kAnswerBit) == kContainerRequestType)
        reply.frame = answerContainer(link, frame, reply);
    else
        reply.frame = answerOne(link, frame, reply);
    reply.massStorage = m_massStorageRequested;
    if (reply.silent || reply.dropLink)
        reply.frame.clear();
    return reply;
}

QByteArray SimR35Analyzer::answerContainer(int link, const QByteArray& frame, SimReply& reply)
{
    // The container itself is counted and may carry faults like any telegram; its members are
    // answered one by one, in order, inside one answer frame.
    if (m_counter != nullptr)
        m_counter->countTelegram(Consts::TelegramIdentifier_Other_Transport);
    const QList<SimFault> faults = m_faults != nullptr
        ? m_faults->take(Consts::TelegramIdentifier_Other_Transport)
        : QList<SimFault>();

    SimR35RawTelegram container(Consts::TelegramIdentifier_Other_Transport,
                                Consts::TelegramOperation_Write);
    const Status status = container.setRequest(frame);
    if (status == Status_CrcInvalid) {
        return SimR35RawTelegram::errorAnswer(Consts::TelegramIdentifier_Other_Transport,
                                              Consts::TelegramOperation_Write,
                                              Consts::TelegramErrorCode_InvalidRequestErrorCode);
    }
    if (status != Status_Ok) {
        return SimR35RawTelegram::errorAnswer(Consts::TelegramIdentifier_Other_Transport,
                                              Consts::TelegramOperation_Write,
                                              Consts::TelegramErrorCode_InvalidArgument);
    }

    const QByteArray payload = container.requestBytes();
    QByteArray answers;
    int offset = 0;
    while (offset < payload.size()) {
        if (payload.size() - offset < kEmptyFrameBytes
            || frameSize(payload.mid(offset, 2)) < kEmptyFrameBytes
            || frameSize(payload.mid(offset, 2)) > payload.size() - offset) {
            // Members that do not add up: the container as a whole is refused.
            if (m_counter != nullptr)
                m_counter->countGarbled();
            return SimR35RawTelegram::errorAnswer(Consts::TelegramIdentifier_Other_Transport,
                                                  Consts::TelegramOperation_Write,
                                                  Consts::TelegramErrorCode_InvalidArgument);
        }
        const int size = frameSize(payload.mid(offset, 2));
        answers.append(answerOne(link, payload.mid(offset, size), reply));
        offset += size;
    }
    container.setAnswerBytes(answers);

    for (const SimFault& fault : faults) {
        if (fault.kind == SimFault::Kind_ErrorCode)
            container.setErrorCode(Consts::TelegramErrorCode(fault.argument));
    }
    QByteArray answer = container.errorCode() == Consts::TelegramErrorCode_Ok
        ? container.answer()
        : SimR35RawTelegram::errorAnswer(Consts::TelegramIdentifier_Other_Transport,
                                         Consts::TelegramOperation_Write, container.errorCode());
    if (answer.isEmpty()) {
        // Members whose answers together do not fit one frame.
        answer = SimR35RawTelegram::errorAnswer(Consts::TelegramIdentifier_Other_Transport,
                                                Consts::TelegramOperation_Write,
                                                Consts::TelegramErrorCode_AnswerSizeExceeded);
    }
    applyLinkFaults(faults, answer, reply);
    return answer;
}

QByteArray SimR35Analyzer::answerOne(int link, const QByteArray& frame, SimReply& reply)
{
    if (frame.size() < kEmptyFrameBytes) {
        if (m_counter != nullptr)
            m_counter->countGarbled();
        return QByteArray();
    }
    const quint8 typeByte = quint8(frame.at(2)) & ~kAnswerBit;
    const int wireCode = typeByte >> 2;

    Vtl15CmtR35Header header(Consts::TelegramIdentifier_Settings_Login,
                             Consts::TelegramOperation_Read);
    Vtl15CssR35mtHeader_Entire headerCodec(&header);
    if (headerCodec.deserialize(frame.left(kHeaderBytes)) != Status_Ok) {
        // A type byte no table knows: an unknown telegram, still answered in kind.
        if (m_counter != nullptr)
            m_counter->countUnknown();
        qCDebug(lcSimulator) << "unknown telegram code" << wireCode;
        return rawErrorAnswer(typeByte, Consts::TelegramErrorCode_InvalidArgument);
    }
    if (m_counter != nullptr)
        m_counter->countTelegram(wireCode);
    const QList<SimFault> faults =
        m_faults != nullptr ? m_faults->take(wireCode) : QList<SimFault>();

    const Consts::TelegramIdentifier identifier = header.identifier();
    const Consts::TelegramOperation operation = header.operation();
    QByteArray answer;
    const Row* found = findRow(identifier, operation);
    if (header.message() != Consts::TelegramMessage_Request) {
        answer = SimR35RawTelegram::errorAnswer(identifier, operation,
                                                Consts::TelegramErrorCode_InvalidArgument);
    } else if (!Vtl15CmgR35CrcCalculator().verifyTrailing(frame)) {
        qCDebug(lcSimulator) << "request with a bad CRC" << wireCode;
        answer = SimR35RawTelegram::errorAnswer(identifier, operation,
                                                Consts::TelegramErrorCode_InvalidRequestErrorCode);
    } else if (found == nullptr) {
        if (m_counter != nullptr)
            m_counter->countUnknown();
        answer = SimR35RawTelegram::errorAnswer(identifier, operation,
                                                Consts::TelegramErrorCode_InvalidArgument);
    } else {
        std::unique_ptr<Vtl15ItgR35> telegram = found->create(*this, frame);
        Consts::TelegramErrorCode code = Consts::TelegramErrorCode_Ok;
        if (telegram->setRequest(frame) != Status_Ok)
            code = Consts::TelegramErrorCode_InvalidArgument;
        else if (!found->withoutSession && m_sessionLink != link)
            code = Consts::TelegramErrorCode_AccessDenied;
        for (const SimFault& fault : faults) {
            if (fault.kind == SimFault::Kind_ErrorCode && code == Consts::TelegramErrorCode_Ok)
                code = Consts::TelegramErrorCode(fault.argument);
        }
        if (code == Consts::TelegramErrorCode_Ok)
            code = found->handle(*this, *telegram);
        if (code == Consts::TelegramErrorCode_Ok) {
            if (found->rawAnswer) {
                SimR35RawTelegram raw(identifier, operation);
                raw.setAnswerBytes(found->rawAnswer(*this));
                answer = raw.answer();
            } else {
                answer = telegram->answer();
            }
            if (answer.isEmpty()) {
                qWarning() << "unable to build the answer of telegram" << wireCode
                           << "status:" << qPrintable(statusToString(telegram->status()));
                code = Consts::TelegramErrorCode_OperationError;
            }
        }
        for (const SimFault& fault : faults) {
            if (fault.kind != SimFault::Kind_ShortAnswer || code != Consts::TelegramErrorCode_Ok)
                continue;
            const QByteArray payload =
                found->rawAnswer ? found->rawAnswer(*this) : telegram->answerPayload();
            SimR35RawTelegram shortened(identifier, operation);
            shortened.setAnswerBytes(
                payload.left(qMax(0, payload.size() - qMax(1, fault.argument))));
            answer = shortened.answer();
        }
        if (code != Consts::TelegramErrorCode_Ok)
            answer = SimR35RawTelegram::errorAnswer(identifier, operation, code);
    }
    if (answer.isEmpty())
        answer = rawErrorAnswer(typeByte, Consts::TelegramErrorCode_Unknown);
    applyLinkFaults(faults, answer, reply);
    return answer;
}

void SimR35Analyzer::applyLinkFaults(const QList<SimFault>& faults, QByteArray& answer,
                                     SimReply& reply)
{
    for (const SimFault& fault : faults) {
        switch (fault.kind) {
        case SimFault::Kind_BadCrc:
            if (!answer.isEmpty())
                answer[answer.size() - 1] = char(~quint8(answer.at(answer.size() - 1)));
            break;
        case SimFault::Kind_Silence: reply.silent = true; break;
        case SimFault::Kind_SplitFrame: reply.split = true; break;
        case SimFault::Kind_ForeignFrame:
            reply.foreignFrame = SimR35RawTelegram::errorAnswer(
                Consts::TelegramIdentifier_Settings_OperationProgress,
                Consts::TelegramOperation_Read, Consts::TelegramErrorCode_Ok);
            break;
        case SimFault::Kind_DropLink: reply.dropLink = true; break;
        case SimFault::Kind_Delay: reply.delayMs = qMax(reply.delayMs, fault.argument); break;
        case SimFault::Kind_ErrorCode:
        case SimFault::Kind_ShortAnswer: break;
        }
    }
}

const SimR35Analyzer::Row* SimR35Analyzer::findRow(Consts::TelegramIdentifier identifier,
                                                   Consts::TelegramOperation operation) const
{
    for (const Row& r : rows()) {
        if (r.identifier == identifier && r.operation == operation)
            return &r;
    }
    return nullptr;
}

const std::vector<SimR35Analyzer::Row>& SimR35Analyzer::rows()
{
    using Code = Consts::TelegramErrorCode;
    static const std::vector<Row> table = [] {
        std::vector<Row> rows = {
            row<Vtl15CtsR35ConnectionBegin>(
                [](SimR35Analyzer& a, Vtl15CtsR35ConnectionBegin& t) {
                    // The Linux-based meters have no access code: any login opens a session.
                    if (!isLinuxMeterModel(a.m_identity.model)
                        && t.record().code() != a.m_identity.pin)
                        return Consts::TelegramErrorCode_AccessDenied;
                    if (a.m_sessionLink != -1 && a.m_sessionLink != a.m_currentLink)
                        return Consts::TelegramErrorCode_AlreadyConnected;
                    // A session starts at the card's root, whatever the last one left.
                    if (a.m_sessionLink != a.m_currentLink)
                        a.m_files.changeToRoot();
                    a.m_sessionLink = a.m_currentLink;
                    return Consts::TelegramErrorCode_Ok;
                },
                true),
            row<Vtl15CtsR35ConnectionEnd>(
                [](SimR35Analyzer& a, Vtl15CtsR35ConnectionEnd& t) {
                    if (a.m_sessionLink == a.m_currentLink) {
                        a.m_sessionLink = -1;
                        a.m_massStorageRequested =
                            t.record().option() == Vtl15CmsR35ConnectionEnd::Option_MassStorage;
                    }
                    return Code(Consts::TelegramErrorCode_Ok);
                },
                true),
            row<Vtl15CtsR35AnalyzerInfo>(
                [](SimR35Analyzer& a, Vtl15CtsR35AnalyzerInfo& t) {
                    t.setRecord(infoOf(a.m_identity));
                    return Consts::TelegramErrorCode_Ok;
                },
                true),
            row<Vtl15CtsR35AnalyzerStatus>(
                [](SimR35Analyzer& a, Vtl15CtsR35AnalyzerStatus& t) {
                    t.record() = a.currentStatus();
                    return Consts::TelegramErrorCode_Ok;
                },
                true),
        };
        // The status answer in the layout of the analyzer's model.
        rows.back().create = [](const SimR35Analyzer& a,
                                const QByteArray&) -> std::unique_ptr<Vtl15ItgR35> {
            return createStatusTelegram(a.m_identity.model);
        };
        addSettingsPair<Vtl15CtsR35AnalyzerLanguageRead, Vtl15CtsR35AnalyzerLanguageWrite>(rows);
        addSettingsPair<Vtl15CtsR35AnalyzerConfigurationRead,
                        Vtl15CtsR35AnalyzerConfigurationWrite>(rows);
        addSettingsPair<Vtl15CtsR35DiskQuotaRead, Vtl15CtsR35DiskQuotaWrite>(rows);
        addSettingsPair<Vtl15CtsR35GsmConfigurationRead, Vtl15CtsR35GsmConfigurationWrite>(
            rows, [](Vtl15CtsR35GsmConfigurationRead& t) {
                // The modem's server before one is configured: this machine.
                Vtl15CmsR35GsmConfiguration gsm;
                gsm.setAddress(QHostAddress(QHostAddress::LocalHost));
                gsm.setApn(QStringLiteral("internet"));
                t.setRecord(gsm);
            });
        addSettingsPair<Vtl15CtsR35GsmAlarmListRead, Vtl15CtsR35GsmAlarmListWrite>(rows);
        addSettingsPair<Vtl15CtsR35ClampsOrientationRead, Vtl15CtsR35ClampsOrientationWrite>(rows);
        addSettingsPair<Vtl15CtsR35GpsConfigurationRead, Vtl15CtsR35GpsConfigurationWrite>(rows);
        addSettingsPair<Vtl15CtsR64WiFiConfigurationRead, Vtl15CtsR64WiFiConfigurationWrite>(rows);
        rows.push_back(accepted<Vtl15CtsR35AnalyzerCode>());
        rows.push_back(accepted<Vtl15CtsR35KeyboardCode>());
        // A code the SIM card refuses is refused as a wrong access code.
        rows.push_back(row<Vtl15CtsR35SimCardPin>([](SimR35Analyzer& a, Vtl15CtsR35SimCardPin& t) {
            return a.m_simCard.enterPin(t.record().pin()) ? Consts::TelegramErrorCode_Ok
                                                          : Consts::TelegramErrorCode_AccessDenied;
        }));
        rows.push_back(row<Vtl15CtsR35SimCardPuk>([](SimR35Analyzer& a, Vtl15CtsR35SimCardPuk& t) {
            return a.m_simCard.unlock(t.record().puk().puk(), t.record().pin().pin())
                ? Consts::TelegramErrorCode_Ok
                : Consts::TelegramErrorCode_AccessDenied;
        }));
        rows.push_back(accepted<Vtl15CtsR35ApnPassword>());
        rows.push_back(
            row<Vtl15CtsR35SimCardPinChange>([](SimR35Analyzer& a, Vtl15CtsR35SimCardPinChange& t) {
                return a.m_simCard.changePin(t.record().oldPin(), t.record().newPin())
                    ? Consts::TelegramErrorCode_Ok
                    : Consts::TelegramErrorCode_AccessDenied;
            }));
        rows.push_back(accepted<Vtl15CtoR35ConfirmDataRemoval>());
        rows.push_back(row<Vtl15CtsR35RealTimeClockRead>(
            [](SimR35Analyzer& a, Vtl15CtsR35RealTimeClockRead& t) {
                t.setRecord(a.currentClock());
                return Consts::TelegramErrorCode_Ok;
            }));
        // A clock write always carries the date and time, which the analyzer's clock takes with
        // the zone and the summer-time flag; one without a date (seven 0xFF bytes) does not
        // decode and is refused.
        rows.push_back(row<Vtl15CtsR35RealTimeClockWrite>(
            [](SimR35Analyzer& a, Vtl15CtsR35RealTimeClockWrite& t) {
                const Vtl15CmsDateTime& written = t.record().dateTime();
                if (written.isNull())
                    return Consts::TelegramErrorCode_InvalidArgument;
                a.m_clockOffsetMs = written.toQDateTime().toMSecsSinceEpoch()
                    - QDateTime::currentDateTimeUtc().toMSecsSinceEpoch();
                a.m_stored[t.identifier()].reset(t.clone());
                return Consts::TelegramErrorCode_Ok;
            }));
        rows.push_back(row<Vtl15CtsR35DiskInfo>([](SimR35Analyzer& a, Vtl15CtsR35DiskInfo& t) {
            Vtl15CmsR35DiskInfo info;
            info.setBytesPerCluster(kBytesPerCluster);
            info.setClusterCount(kClusterCount);
            for (int point = 0; point < kPointCount; ++point) {
                info.setAllocatedClusters(Vtl15CmgMeasurementPointNumber(point),
                                          kClusterCount / kPointCount);
                info.setUsedClusters(
                    Vtl15CmgMeasurementPointNumber(point),
                    usedPointClusters(a.m_files.root(), point + 1, kBytesPerCluster));
            }
            t.setRecord(info);
            return Consts::TelegramErrorCode_Ok;
        }));
        rows.push_back(row<Vtl15CtsR35RegistrationControl>(
            [](SimR35Analyzer& a, Vtl15CtsR35RegistrationControl& t) {
                const int point = t.record().point().index();
                const bool choosesPoint =
                    t.record().action() == Vtl15CmgR35Consts::RegAction_ChangePoint
                    || t.record().action() == Vtl15CmgR35Consts::RegAction_RemoteStart;
                if (choosesPoint && (point < 0 || point >= kPointCount))
                    return Consts::TelegramErrorCode_InvalidArgument;
                switch (t.record().action()) {
                case Vtl15CmgR35Consts::RegAction_ChangePoint: a.m_activePoint = point; break;
                case Vtl15CmgR35Consts::RegAction_RemoteStart:
                    if (a.m_state == AnalyzerStateSpace::AnalyzerState_InProgress)
                        return Consts::TelegramErrorCode_RegistrationTriggerError;
                    // The recording runs on the point the start names.
                    a.m_activePoint = point;
                    a.m_state = AnalyzerStateSpace::AnalyzerState_InProgress;
                    a.beginRecording();
                    break;
                case Vtl15CmgR35Consts::RegAction_RemoteStop:
                    a.m_state = AnalyzerStateSpace::AnalyzerState_Stopped;
                    a.endRecording();
                    break;
                default: break;
                }
                return Consts::TelegramErrorCode_Ok;
            }));
        rows.push_back(
            row<Vtl15CtsR35FirmwareUpdate>([](SimR35Analyzer& a, Vtl15CtsR35FirmwareUpdate&) {
                // The answer goes out, then the analyzer restarts with the new firmware and stays
                // silent a while.
                a.m_identity.firmwareVersion = a.m_identity.firmwareAfterUpdate;
                if (a.m_firmwareQuietMs > 0)
                    a.m_firmwareQuiet.start();
                return Consts::TelegramErrorCode_Ok;
            }));
        rows.push_back(row<Vtl15CtfR35Format>([](SimR35Analyzer& a, Vtl15CtfR35Format&) {
            if (a.m_files.hasCard() && !a.m_files.format())
                return Consts::TelegramErrorCode_OperationError;
            a.m_formatProgress = 0;
            return Consts::TelegramErrorCode_Ok;
        }));
        // Live data of the synthetic signal.
        rows.push_back(row<Vtl15CtmR35Phasor>([](SimR35Analyzer&, Vtl15CtmR35Phasor& t) {
            // The analyzer gives its angles in radians.
            QVector<float> values;
            for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
                values << float(SimLiveSignal::voltageHarmonicRms(wire, 1))
                       << float(qDegreesToRadians(SimLiveSignal::voltageAngleDegrees(wire)))
                       << float(SimLiveSignal::currentHarmonicRms(wire, 1))
                       << float(qDegreesToRadians(SimLiveSignal::currentAngleDegrees(wire)))
                       << float(qDegreesToRadians(SimLiveSignal::kCurrentLagDegrees));
            }
            Vtl15CmmR26Phasor phasor;
            phasor.setValues(values);
            t.setRecord(phasor);
            return Consts::TelegramErrorCode_Ok;
        }));
        rows.push_back(row<Vtl15CtmR35TimePlot>([](SimR35Analyzer&, Vtl15CtmR35TimePlot& t) {
            Vtl15CmmR35TimePlot plot;
            for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
                plot.setValue(wire, 0, float(SimLiveSignal::voltageRms(wire)));
                plot.setValue(wire, 1, float(SimLiveSignal::currentRms(wire)));
            }
            t.setRecord(plot);
            return Consts::TelegramErrorCode_Ok;
        }));
        rows.push_back(row<Vtl15CtmR35Parameters>([](SimR35Analyzer& a, Vtl15CtmR35Parameters& t) {
            // Every part the request names is filled: a part left not-a-number shows as "---".
            Vtl15CmmR35Parameters& parameters = t.record();
            const double hours = a.countedHours();
            for (const Wire wire : parameters.wires())
                parameters.setPhaseValues(wire, livePhaseValues(wire, hours));
            if (parameters.aggregateValues() != nullptr)
                parameters.setAggregateValues(liveAggregateValues(hours));
            if (parameters.temperature() != nullptr)
                parameters.setTemperature(float(SimLiveSignal::kTemperatureCelsius));
            if (parameters.quadrantValues() != nullptr)
                parameters.setQuadrantValues(liveQuadrantValues());
            return Consts::TelegramErrorCode_Ok;
        }));
        rows.push_back(row<Vtl15CtmR35Harmonics>([](SimR35Analyzer&, Vtl15CtmR35Harmonics& t) {
            Vtl15CmmR35Harmonics& harmonics = t.record();
            const Wire wire = harmonics.wire();
            for (const Vtl15CmmR35Harmonics::Quantity quantity : harmonics.quantities()) {
                // The request names the quantities only; each answers with its full count.
                Vtl15CmmR35HarmonicValues entry(
                    R35LiveCodes::harmonicValueCounts().value(quantity));
                QVector<float> values(entry.count(), 0.0f);
                for (int i = 0; i < values.size(); ++i)
                    values[i] = float(harmonicValue(quantity, wire, i));
                entry.setValues(values);
                harmonics.setValues(quantity, entry);
            }
            return Consts::TelegramErrorCode_Ok;
        }));
        rows.push_back(row<Vtl15CtmR35Waveforms>([](SimR35Analyzer&, Vtl15CtmR35Waveforms& t) {
            Vtl15CmmR35Waveforms& waveforms = t.record();
            R35WaveformCounts::Counts counts;
            if (R35WaveformCounts::of(waveforms.dataFormat(), waveforms.periods(), Frequency_50Hz,
                                      counts)
                    != Status_Ok
                || counts.validCount <= 0)
                return Consts::TelegramErrorCode_InvalidArgument;
            waveforms.setFrequency(Frequency_50Hz);
            waveforms.setFrequencyValue(float(SimLiveSignal::kFrequencyHz));
            // The valid samples span the asked periods.
            const double step =
                waveforms.periods() / (SimLiveSignal::kFrequencyHz * counts.validCount);
            for (const int quantity : {int(Vtl15CmmR35Waveforms::Quantity_Voltage),
                                       int(Vtl15CmmR35Waveforms::Quantity_Current)}) {
                for (const Wire wire : waveforms.channels(quantity)) {
                    QVector<float> samples(counts.validCount);
                    for (int i = 0; i < samples.size(); ++i) {
                        samples[i] = float(quantity == Vtl15CmmR35Waveforms::Quantity_Voltage
                                               ? SimLiveSignal::voltageAt(wire, i * step)
                                               : SimLiveSignal::currentAt(wire, i * step));
                    }
                    waveforms.setSamples(quantity, wire, samples);
                }
            }
            return Consts::TelegramErrorCode_Ok;
        }));
        // The file system of the card folder.
        const auto verdict = [](bool done) {
            return done ? Consts::TelegramErrorCode_Ok : Consts::TelegramErrorCode_OperationError;
        };
        rows.push_back(row<Vtl15CtfR35CurrentDirectoryPrint>(
            [](SimR35Analyzer& a, Vtl15CtfR35CurrentDirectoryPrint& t) {
                if (!a.m_files.hasCard())
                    return Consts::TelegramErrorCode_OperationError;
                t.record().setPath(a.m_files.currentDirectory());
                return Consts::TelegramErrorCode_Ok;
            }));
        rows.push_back(row<Vtl15CtfR35CurrentDirectoryChange>(
            [verdict](SimR35Analyzer& a, Vtl15CtfR35CurrentDirectoryChange& t) {
                return verdict(a.m_files.changeDirectory(t.record().name()));
            }));
        rows.push_back(row<Vtl15CtfR35CurrentDirectoryList>(
            [](SimR35Analyzer& a, Vtl15CtfR35CurrentDirectoryList& t) {
                if (!a.m_files.hasCard())
                    return Consts::TelegramErrorCode_OperationError;
                Vtl15CmfR35CurrentDirectoryList list;
                for (const SimCardFiles::Entry& entry : a.m_files.list()) {
                    // Only what an 8.3 directory entry can name is listed.
                    if (entry.name.size() > Vtl15CmsR26FileName::kNameCharacters
                        || entry.extension.size() > Vtl15CmsR26FileName::kExtensionCharacters)
                        continue;
                    const Vtl15CmsDateTime modified(Vtl15CmtDateTime::fromQDateTime(
                        QDateTime::fromSecsSinceEpoch(entry.modifiedSecs, Qt::UTC)));
                    // A folder's directory entry carries the extension "DIR", as the
                    // analyzer lists its day folders.
                    list.append(Vtl15CmsR26FileNameSizeDateTime(
                        Vtl15CmsR26FileName(entry.name,
                                            entry.folder ? QStringLiteral("DIR") : entry.extension),
                        Vtl15CmsR26FileSizeDateTime(entry.folder ? 0 : entry.size, modified)));
                }
                t.setRecord(list);
                return Consts::TelegramErrorCode_Ok;
            }));
        rows.push_back(row<Vtl15CtfR35Create>([verdict](SimR35Analyzer& a, Vtl15CtfR35Create& t) {
            return verdict(a.m_files.create(t.record().fullName()));
        }));
        rows.push_back(row<Vtl15CtfR35Remove>([verdict](SimR35Analyzer& a, Vtl15CtfR35Remove& t) {
            return verdict(a.m_files.remove(t.record().fullName()));
        }));
        rows.push_back(row<Vtl15CtfR35FileRead>([](SimR35Analyzer& a, Vtl15CtfR35FileRead& t) {
            QByteArray data;
            if (!a.m_files.read(t.record().fileName().fullName(), t.record().seekInfo().offset(),
                                t.record().seekInfo().size(), &data))
                return Consts::TelegramErrorCode_OperationError;
            t.record().setData(data);
            return Consts::TelegramErrorCode_Ok;
        }));
        rows.push_back(
            row<Vtl15CtfR35FileWrite>([verdict](SimR35Analyzer& a, Vtl15CtfR35FileWrite& t) {
                return verdict(a.m_files.write(t.record().fileName().fullName(),
                                               t.record().seekInfo().offset(), t.record().data()));
            }));
        rows.push_back(
            row<Vtl15CtfR35FileClose>([verdict](SimR35Analyzer& a, Vtl15CtfR35FileClose& t) {
                return verdict(a.m_files.close(t.record().fullName()));
            }));
        rows.push_back(row<Vtl15CtsR35OperationProgress>(
            [](SimR35Analyzer& a, Vtl15CtsR35OperationProgress& t) {
                Vtl15CmsR35OperationProgress progress = t.record();
                if (a.m_formatProgress >= 0)
                    a.m_formatProgress = qMin(100, a.m_formatProgress + a.m_formatStepPercent);
                progress.setProgress(quint8(a.m_formatProgress < 0 ? 100 : a.m_formatProgress));
                if (a.m_formatProgress >= 100)
                    a.m_formatProgress = -1;
                t.setRecord(progress);
                return Consts::TelegramErrorCode_Ok;
            }));
        rows.push_back(
            row<AutomaticAccessoriesInfo>([](SimR35Analyzer&, AutomaticAccessoriesInfo&) {
                return Consts::TelegramErrorCode_Ok;
            }));
        {
            // The program only reads this answer, so its bytes are built here: network state,
            // the operator's name in 6 bytes, signal level, 32-bit status flags.
            Row gsmStatus = row<GsmStatusTelegramRead>([](SimR35Analyzer&, GsmStatusTelegramRead&) {
                return Consts::TelegramErrorCode_Ok;
            });
            gsmStatus.rawAnswer = [](const SimR35Analyzer&) {
                QByteArray bytes(1, char(kGsmRegisteredState));
                bytes.append(QByteArray("SIMNET", 6));
                bytes.append(char(kGsmSignalLevel));
                bytes.append(QByteArray(4, '\0'));
                return bytes;
            };
            rows.push_back(gsmStatus);
        }
        {
            // The installation check, which the program only reads: the synthetic signal is a
            // correct installation, so voltage and current RMS, their angles, the frequency and
            // the current sum are all judged correct (byte 1) at the places the program reads.
            Row installation = row<AnalyzerInstallationCorrectnessTelegram>(
                [](SimR35Analyzer&, AnalyzerInstallationCorrectnessTelegram&) {
                    return Consts::TelegramErrorCode_Ok;
                });
            installation.rawAnswer = [](const SimR35Analyzer&) {
                using Result = AnalyzerInstallationCorrectness;
                QByteArray bytes(Result::kAnswerPayloadBytes, '\0');
                for (const int offset : {Result::kVoltageRmsOffset, Result::kCurrentRmsOffset,
                                         Result::kVoltagePhiOffset, Result::kCurrentPhiOffset,
                                         Result::kFrequencyOffset, Result::kCurrentSumOffset})
                    bytes[offset] = kInstallationCorrect;
                return bytes;
            };
            rows.push_back(installation);
        }
        // The point telegrams in the layout of this analyzer's firmware; every point keeps what was
        // last written to it.
        for (const Consts::TelegramOperation operation :
             {Consts::TelegramOperation_Read, Consts::TelegramOperation_Write}) {
            Row r;
            r.identifier = Consts::TelegramIdentifier_Settings_MeasurementPoint;
            r.operation = operation;
            r.create = [operation](const SimR35Analyzer& a, const QByteArray& request) {
                return a.createPointTelegram(operation, request);
            };
            r.handle = [operation](SimR35Analyzer& a, Vtl15ItgR35& telegram) {
                auto& point = static_cast<Vtl15ItsR35MeasurementPoint&>(telegram);
                const int index = point.record().pointNumber().index();
                if (index < 0 || index >= kPointCount)
                    return Consts::TelegramErrorCode_InvalidArgument;
                if (operation == Consts::TelegramOperation_Write) {
                    a.m_points[index] = point.record();
                } else {
                    auto stored = a.m_points.find(index);
                    point.setRecord(stored != a.m_points.end() ? stored->second
                                                               : defaultPoint(index));
                }
                return Consts::TelegramErrorCode_Ok;
            };
            rows.push_back(r);
        }
        return rows;
    }();
    return table;
}

} // namespace Vtl
