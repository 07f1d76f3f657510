/*
 * Evaluates a recording against a norm, one quantity per get method, and moves each finished
 * record into the shared data set. A typical method returns early when the norm has no such check,
 * reads its columns through m_reader or m_loader, and stores limits, shares within them and
 * percentiles per phase. Micro-installation norms repeat this per power class and at an additional
 * averaging, IEEE 519 norms day by day. hasEvaluableData drops the kept series, so it belongs
 * before the get methods, and getVoltagePhaseToPhase needs the result of getGeneralInfo.
 */
#include "ReportsAdapter.h"

#include "AdditionalInformationEventsBuilder.h"
#include "EvaluationStatistics.h"
#include "EventSourceMapping.h"
#include "InterpolatedPercentile.h"
#include "MainsChannels.h"
#include "NormData.h"
#include "ReportsDataAdditional.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataChannelValues.h"
#include "ReportsDataControlSignal.h"
#include "ReportsDataControlSignalsAll.h"
#include "ReportsDataCurrentHarmonics.h"
#include "ReportsDataCurrentSamplesNEC22087.h"
#include "ReportsDataFrequency.h"
#include "ReportsDataHarmonics.h"
#include "ReportsDataNominalValues.h"
#include "ReportsDataNorm.h"
#include "ReportsDataPltPst.h"
#include "ReportsDataPower.h"
#include "ReportsDataPowerFactor.h"
#include "ReportsDataRvc.h"
#include "ReportsDataSet.h"
#include "ReportsDataTangentPhi.h"
#include "ReportsDataUser.h"
#include "ReportsDataVoltage.h"
#include "ReportsDataVoltagePercentile.h"
#include "ReportsGeneralInfo.h"
#include "ReportsGeneratorData.h"
#include "ReportsMeasureAvailability.h"
#include "ReportsMicroinstallationData.h"
#include "ToleranceRange.h"
#include "Vtl15CmgMap.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QDebug>

#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <numeric>

namespace Reports {
namespace {

using Norms::NormParameters;
using Range = CommonRepresentations::ToleranceRange;
using Reader = EvaluationSeriesReader;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Second argument of tolerance(): 0 asks for the upper limit and 1 for the lower one, as
// upperLimit and lowerLimit pass them.
constexpr int kSignPlus = 0;
constexpr int kSignMinus = 1;
// Slots of the checks inside the records. A partial check tests the share of values the norm
// requires, a week check tests all of them (100 %), and the additional pair repeats both at the
// second averaging. getVoltageHarmonics and getTdd pass some of these codes as plain numbers, so a
// renumbering has to reach those calls too.
constexpr int kPartialKind = 0;
constexpr int kWeekKind = 1;
constexpr int kAdditionalPartialKind = 2;
constexpr int kAdditionalWeekKind = 3;
constexpr int kExtraCheckKind = 4;
constexpr double kFullShare = 100.0;
// Used by the IEEE 519 branches for TDD and current harmonics, both for the checks per day and for
// the extra check on ten-minute values.
constexpr double kDailyPercentile = 99.0;
constexpr quint8 kSinglePhaseMains = 1;
constexpr int kMinimumNecSamples = 12;

// Measure types of the evaluation by their role here.
constexpr quint8 kPhaseVoltage = Vtl15::MTVoltage;
constexpr quint8 kCurrent = Vtl15::MTCurrent;
constexpr quint8 kFrequencyAggregated = Vtl15::MTVoltageFreq;
constexpr quint8 kActivePower = Vtl15::MTPowerP;
constexpr quint8 kImportActivePower = Vtl15::MTPositivePowerP10Min;
constexpr quint8 kExportActivePower = Vtl15::MTNegativePowerP10Min;
constexpr quint8 kApparentPower = Vtl15::MTPowerS;
constexpr quint8 kCosPhi = Vtl15::MTPowerDPF;
constexpr quint8 kActiveEnergy = Vtl15::MTEnergyPPositive;
constexpr quint8 kApparentEnergy = Vtl15::MTEnergyS;
constexpr quint8 kVoltageHarmonic = Vtl15::MTVoltageHarmonics;
constexpr quint8 kCurrentHarmonic = Vtl15::MTCurrentHarmonics;
constexpr quint8 kThdU = Vtl15::MTVoltageTHD;
constexpr quint8 kThdIMicroinstallation = Vtl15::MTCurrentTHD;
constexpr quint8 kZeroSequenceUnbalance = Vtl15::MTVoltageUnbalanceZero;
constexpr quint8 kPst = Vtl15::MTVoltagePst;
constexpr quint8 kPlt = Vtl15::MTVoltagePlt;
constexpr quint8 kInterharmonic = Vtl15::MTVoltageInterharmonics;
constexpr quint8 kRapidVoltageChange = Vtl15::MTRVC;
constexpr quint8 kTdd = Vtl15::MTTDD;
constexpr quint8 kThdI = Vtl15::MTCurrentTHDCalculated;
constexpr quint8 kControlSignal1 = Vtl15::MTVoltageUR1_3Sec;
constexpr quint8 kControlSignal2 = Vtl15::MTVoltageUR2_3Sec;
constexpr quint8 kPhaseToPhaseVoltage = Vtl15::MTVoltagePhaseToPhase;
constexpr quint8 kFrequency10s = Vtl15::MTVoltageFreq10Sec;
constexpr quint8 kActivePower15 = Vtl15::MTPowerP15Min;
constexpr quint8 kReactivePower15 = Vtl15::MTPowerQ15Min;
constexpr quint8 kImportActivePower15 = Vtl15::MTPositivePowerP15Min;
constexpr quint8 kExportActivePower15 = Vtl15::MTNegativePowerP15Min;
constexpr quint8 kApparentPower15 = Vtl15::MTPowerS15Min;
constexpr quint8 kTangent15 = Vtl15::MTPowerTanPhi15Min;
constexpr quint8 kPolyphaseVoltage = Vtl15::MTVoltageSequenceComponentPositive;
constexpr quint8 kNegativeSequenceUnbalance = Vtl15::MTVoltageUnbalanceNegative;
constexpr quint8 kFlickerStatus = Vtl15::MTFlickerFlags;
// Fills the channel and also the value code of the flicker status column, which belongs to no
// single phase.
constexpr quint8 kNoChannel = 254;

// Energy counters: EQ L+, EQ C-, EQ L-, EQ C+, EP+, EP-.
constexpr quint8 kEnergyInductiveImport = Vtl15::MTEnergyOLPositive15min;
constexpr quint8 kEnergyCapacitiveExport = Vtl15::MTEnergyOCNegative15min;
constexpr quint8 kEnergyInductiveExport = Vtl15::MTEnergyOLNegative15min;
constexpr quint8 kEnergyCapacitiveImport = Vtl15::MTEnergyOCPositive15min;
constexpr quint8 kEnergyActiveImport = Vtl15::MTEnergyPPositive15min;
constexpr quint8 kEnergyActiveExport = Vtl15::MTEnergyPNegative15min;
// The order in this list is free: the counters are stored by type in a map, and tangentsOf picks
// them by type.
constexpr quint8 kEnergyTypes[] = {kEnergyInductiveImport, kEnergyCapacitiveExport,
                                   kEnergyInductiveExport, kEnergyCapacitiveImport,
                                   kEnergyActiveImport,    kEnergyActiveExport};
constexpr int kTangentKinds = 4;
// The norm revision from which the four tangent limits apply.
constexpr int kFourTangentsRevision = 4;

// Flicker status bits of L1 (Pst) and the shift of the Plt bits; bit 6 marks an invalid sample.
constexpr int kPltBitShift = 3;
constexpr int kInvalidSampleBit = 0x40;
// 56 is 7 shifted left by kPltBitShift. Bits 3 to 5 hold the Plt flags of the phases and bits 0 to
// 2 the Pst flags, so one status word serves both quantities.
constexpr int kPltFlaggedMask = 56;
constexpr int kPstFlaggedMask = 7;

// Control-signal limit curve: breakpoint frequencies (Hz) and the scale of the log axis.
constexpr double kControlSignalBreakpointsHz[] = {100.0, 500.0, 1000.0, 10000.0, 100000.0};
// The factor cancels out of the line through two breakpoints, apart from the rounding to whole
// steps that position() does before the numbers are narrowed to float.
constexpr double kLogAxisScale = 4194304.0;
// Upper bound of a control-signal limit as a share of the nominal voltage: 23 V at 230 V.
constexpr double kControlSignalCapShare = 0.1;
constexpr double kRvcDayShare = 0.05;

// Micro-installation characteristic: the voltages of the two points as shares of Unom.
constexpr double kHighVoltageShare = 1.06;
constexpr double kLowVoltageShare = 0.94;

constexpr int kHarmonicsOrders25 = 0;
constexpr int kHarmonicsOrders40 = 1;
constexpr int kHarmonicsOrders50 = 2;
constexpr int kInterharmonicsLastOrder = 40;
// The unit code the interharmonics are read with.
constexpr qint32 kInterharmonicUnit = 3;
constexpr int kMicroinstallationLastOrder = 25;
// Norms with hasFrequencyNoSync, Ecuadorian ones excepted, get an infinite range for the orders
// above this one in setVoltageHarmonicOrder.
constexpr int kOrderWithoutLimitsAbove = 25;
// Both replace the norm's voltage THD limits when the option for raised limits is set and the norm
// is the one above 161 kV: 2 % for the ten-minute pass, 3 % for the pass per day.
constexpr double kIeee519RaisedWeekThd = 2.0;
constexpr double kIeee519RaisedPartialThd = 3.0;

const Vtl15::Vtl15CmgMap<int, int>& highestOrders()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(kHarmonicsOrders25, 25) << qMakePair(kHarmonicsOrders40, 40)
        << qMakePair(kHarmonicsOrders50, 50);
    return table;
}

// Tangent kind -> index of its limit in the norm's tangent table.
const Vtl15::Vtl15CmgMap<int, int>& tangentLimitIndexes()
{
    // Kinds 1 and 2 change places. The kinds run inductive import, capacitive import, inductive
    // export, capacitive export, whereas index 1 of the norm's table belongs to the inductive
    // export and index 2 to the capacitive import.
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(0, 0) << qMakePair(1, 2) << qMakePair(2, 1) << qMakePair(3, 3);
    return table;
}

// The micro-installation groups in their order, each with the phase index of its voltage.
const Vtl15::Vtl15CmgMap<quint8, quint8>& microinstallationGroups()
{
    // The key is the channel of the power and cos phi columns, the value the voltage channel read
    // with it on a single-phase installation. A three-phase installation reads the polyphase
    // voltage of the total channel instead and leaves the value unused.
    static const Vtl15::Vtl15CmgMap<quint8, quint8> table = Vtl15::Vtl15CmgMap<quint8, quint8>()
        << qMakePair(quint8(7), quint8(0)) << qMakePair(quint8(8), quint8(1))
        << qMakePair(quint8(9), quint8(2)) << qMakePair(quint8(14), quint8(3));
    return table;
}

// The phase-to-phase voltage channels of the mains types that have them.
const Vtl15::Vtl15CmgMap<quint8, QList<quint8>>& phaseToPhaseChannels()
{
    // A mains type without an entry gives an empty list, so getVoltagePhaseToPhase then stores the
    // limits but no line values.
    static const QList<quint8> all = {4, 5, 6};
    static const Vtl15::Vtl15CmgMap<quint8, QList<quint8>> table =
        Vtl15::Vtl15CmgMap<quint8, QList<quint8>>()
        << qMakePair(quint8(2), QList<quint8>{4}) << qMakePair(quint8(3), all)
        << qMakePair(quint8(8), all) << qMakePair(quint8(10), all) << qMakePair(quint8(16), all);
    return table;
}

// The value of one percentile of a non-empty series; NaN for an empty one. Asking one p at a
// time keeps a NaN p out of the map's keys.
double percentileOf(const QVector<double>& series, double p)
{
    const QMap<double, double> values = percentiles(series, {p});
    return values.isEmpty() ? kNaN : values.first();
}

// The percentiles p and 100 - p of a series (NaN for an empty one), selected in one pass.
QPair<double, double> percentilePairOf(const QVector<double>& series, double p)
{
    // The second key is written as the same expression in the request and in the lookup, so both
    // give the same double and the map finds it. With p = 99.5 the pair holds the 99.5 and the 0.5
    // percentile.
    const QMap<double, double> values = percentiles(series, {p, kFullShare - p});
    return qMakePair(values.value(p, kNaN), values.value(kFullShare - p, kNaN));
}

// Drops the NaN entries that the class tables keep for rows without a value. shareWithin would
// count them in its denominator: 90 good values with 10 NaN would give 90 % and not 100 %.
QVector<double> numbersOf(const QVector<double>& series)
{
    QVector<double> numbers;
    for (double v : series) {
        if (!std::isnan(v))
            numbers << v;
    }
    return numbers;
}

// tan phi of the four kinds (inductive and capacitive import, inductive and capacitive export)
// from the energies of a recording.
std::array<double, kTangentKinds> tangentsOf(const QMap<quint8, double>& energy)
{
    // guardedRatio gives 0 when both energies are practically zero, so a direction without any
    // energy flow reads as tan phi 0 and not as NaN. An energy that is NaN makes its tangents NaN,
    // and a type missing from the map counts as 0.
    return {guardedRatio(energy.value(kEnergyInductiveImport), energy.value(kEnergyActiveImport)),
            guardedRatio(energy.value(kEnergyCapacitiveImport), energy.value(kEnergyActiveImport)),
            guardedRatio(energy.value(kEnergyInductiveExport), energy.value(kEnergyActiveExport)),
            guardedRatio(energy.value(kEnergyCapacitiveExport), energy.value(kEnergyActiveExport))};
}

int wireOf(quint8 channel)
{
    return channelWire(channel);
}

Vtl15::Vtl15CmgValueType valueType(quint8 measureType, quint8 channel, qint32 valueCode)
{
    return Vtl15::Vtl15CmgValueType(measureType, channel, valueCode);
}

} // namespace

ReportsAdapter::ReportsAdapter(ReportsDataSet& dataSet, const IReportsGeneralInfo& loader,
                               const ReportsGeneratorData& generatorData,
                               const ReportsMeasureAvailability* availability,
                               const Norms::NormData& norm, const Options& options)
    : m_dataSet(dataSet)
    , m_loader(loader)
    , m_generatorData(generatorData)
    , m_availability(availability)
    , m_norm(norm)
    , m_options(options)
    , m_reader(loader, generatorData.mainsType(), options.flaggingMode, norm.isMicroinstallations(),
               options.microinstallationSettings)
{
    // The options go into the data set at once and so are present even when no get method stores a
    // record. getEvents reads polyphaseEvents back from there.
    m_dataSet.setPolyphaseEvents(options.polyphaseEvents);
    m_dataSet.setHarmonicsOrderCount(options.harmonicsCount);
    m_dataSet.setHasPhaseToPhaseVoltage(options.phaseToPhaseVoltage);
    m_dataSet.setHasRapidVoltageChanges(options.rapidVoltageChanges);
    m_dataSet.setHasTangentPhi(options.tangentPhi);
    m_dataSet.setShowMinMax(options.showMinMax);
    m_dataSet.setHasEvents(options.events);
    m_dataSet.setShowActivePowerRows(options.activePowerRows);
    m_dataSet.setAveraging(options.additionalAveraging);
    m_dataSet.setIeee519RaisedThdLimits(options.ieee519RaisedThdLimits);
}

// Makes an adapter that reads through another loader but fills the same data set. It gets a reader
// and flicker series of its own, so nothing kept here is shared with it. Its constructor writes
// the same option values into the data set once more.
std::unique_ptr<ReportsAdapter> ReportsAdapter::sibling(const IReportsGeneralInfo& loader) const
{
    return std::make_unique<ReportsAdapter>(m_dataSet, loader, m_generatorData, m_availability,
                                            m_norm, m_options);
}

void ReportsAdapter::copyNormFlags()
{
    m_dataSet.setGost(m_norm.isGostWithoutMoldovan());
    m_dataSet.setMoldovanGost(m_norm.isMoldovanGost());
    m_dataSet.setReducedVoltageCriterion(m_options.reducedVoltageCriterion);
    m_dataSet.setExtendedVoltageHarmonics(m_norm.hasVoltageHarmonicsExtended());
    m_dataSet.setExtendedVoltageHarmonicsThresholds(m_norm.hasVoltageHarmonicsExtendedThresholds());
    m_dataSet.setFrequencyNoSync(m_norm.hasFrequencyNoSync());
    m_dataSet.setLimitsNotSpecified(m_norm.limitsNotSpecified());
    m_dataSet.setVoltagePercentileNorm(m_norm.hasVoltagePercentile());
    m_dataSet.setFrequencyInterval(m_norm.hasFrequencyInterval());
    m_dataSet.setOddHarmonicsLimits(m_norm.hasOddHarmonics());
    m_dataSet.setNec22087(m_norm.isNec22087());
    m_dataSet.setEcuadorian(m_norm.isEcuadorian());
    m_dataSet.setMicroinstallationsNorm(m_norm.isMicroinstallations());
    m_dataSet.setIeee519(isIeee519());
}

// Tells whether there is anything to evaluate: ten-minute phase voltages, or enough currents for
// the NEC norm, or a voltage THD for IEEE 519. It also starts a run, because it forgets the series
// kept by an earlier one. A call between two get methods makes the later ones read the recording
// again.
bool ReportsAdapter::hasEvaluableData() const
{
    // A run begins here: it reads the recording afresh.
    m_reader.forgetKept();
    m_flickerSeries.clear();
    // The voltages of every channel in one pass: the voltage records read them again.
    Reader::Columns voltages;
    for (quint8 channel : m_reader.voltageChannels())
        voltages << Reader::column(kPhaseVoltage, channel, Reader::kAggregated,
                                   Reader::kTenMinutes);
    // The averaging and the flag averaging given here are those of the reads in the loop below and
    // in getVoltage for the ten-minute voltages, which is what lets those reads use the kept
    // columns.
    m_reader.keepAll(voltages, Reader::kTenMinutes, Reader::kTenMinutes);
    QVector<double> values;
    for (quint8 channel : m_reader.voltageChannels()) {
        values << m_reader.read(kPhaseVoltage, channel, Reader::kAggregated, Reader::kTenMinutes,
                                Reader::kTenMinutes);
    }
    // A load study may hold currents without voltages. Twelve fifteen-minute values, three hours
    // in sum, on the first current channel are enough to go on.
    if (values.isEmpty() && m_norm.isNec22087()) {
        const QList<quint8> currents = m_reader.currentChannels();
        if (!currents.isEmpty() && necCurrents(currents.first()).size() >= kMinimumNecSamples)
            return true;
    }
    if (m_norm.isIEEE519()) {
        for (quint8 channel : m_reader.voltageChannels()) {
            values << m_reader.read(kThdU, channel, Reader::kAggregated, Reader::kTenMinutes,
                                    Reader::kTenMinutes);
        }
    }
    return !values.isEmpty();
}

double ReportsAdapter::nominalVoltage() const
{
    return m_generatorData.nominalVoltage(m_options.phaseNominalVoltage);
}

double ReportsAdapter::upperLimit(int type) const
{
    return m_norm.tolerances().tolerance(type, kSignPlus);
}

double ReportsAdapter::lowerLimit(int type) const
{
    return m_norm.tolerances().tolerance(type, kSignMinus);
}

// The required share serves twice: as the percentage of values that must lie within the limit and
// as the percentile that is compared with it. With 95, the check holds when the 95th percentile
// does not exceed the limit.
double ReportsAdapter::requiredPercentage(int type) const
{
    return m_norm.timeIntervals().requiredPercentage(type);
}

bool ReportsAdapter::isAvailable(int type) const
{
    return m_norm.availability().isAvailable(NormParameters::Type(type));
}

bool ReportsAdapter::isIeee519() const
{
    // Covers all three voltage ranges of the standard. The methods for frequency, voltage, flicker
    // and unbalance return early on it, while the harmonics and TDD methods take their branch per
    // day.
    return m_norm.isIEEE519() || m_norm.isIEEE519_69kV_161kV() || m_norm.isIEEE519Above161kV();
}

void ReportsAdapter::getNorm()
{
    m_dataSet.setNorm(
        std::make_unique<ReportsDataNorm>(m_options.normFileName, m_options.normModified));
}

void ReportsAdapter::getUser()
{
    m_dataSet.setUser(ReportsDataUser(m_generatorData.pointName(), m_options.userAnalyzerName,
                                      m_options.userFirmwareVersion, m_options.userSerialNumber));
}

void ReportsAdapter::getGeneralInfo()
{
    getGeneralInfoThrough(m_loader);
}

// Lets the general information be built through a loader other than the adapter's own; the result
// still goes into the same data set.
void ReportsAdapter::getGeneralInfoThrough(const IReportsGeneralInfo& loader)
{
    const ReportsGeneralInfo builder(loader, m_options.timeShiftNs, m_options.timeRange, m_norm,
                                     &m_generatorData, m_availability, m_options.flaggingMode,
                                     m_options.additionalAveraging,
                                     m_options.microinstallationSettings.insensitivityThreshold());
    m_dataSet.setGeneralInfo(builder.info());
}

void ReportsAdapter::getChartTexts()
{
    m_dataSet.setQuChartImage(m_options.quChartText);
    m_dataSet.setCosPhiChartImage(m_options.cosPhiChartText);
    m_dataSet.setQuChartImageSecond(m_options.quChartTextSecond);
    m_dataSet.setCosPhiChartImageSecond(m_options.cosPhiChartTextSecond);
}

// ---- Frequency -------------------------------------------------------------------------------

void ReportsAdapter::getFrequency()
{
    if (isIeee519())
        return;
    auto record = std::make_unique<ReportsDataFrequency>();
    const bool gost = m_norm.isGostFamily();
    const bool sync = m_options.frequencySynchronisation;
    // The option, not the norm, decides whether the limits for a synchronised or an unsynchronised
    // mains apply. The required percentage below is taken from the same choice.
    const int weekType = sync ? NormParameters::FrequencyWeek : NormParameters::FrequencyNoSyncWeek;
    const int partialType =
        sync ? NormParameters::FrequencyPartial : NormParameters::FrequencyNoSyncPartial;
    const double fn = m_generatorData.nominalFrequency();
    Range week(lowerLimit(weekType), upperLimit(weekType));
    Range partial(lowerLimit(partialType), upperLimit(partialType));
    const double p = requiredPercentage(partialType);
    // GOST limits are deviations in Hz and stay as they are, because the series itself is turned
    // into deviations further down. Other norms give percent of the nominal frequency: -1 and +1
    // at 50 Hz become 49.5 and 50.5 Hz.
    if (!gost) {
        week = Range(absoluteLimit(fn, week.lower()), absoluteLimit(fn, week.upper()));
        partial = Range(absoluteLimit(fn, partial.lower()), absoluteLimit(fn, partial.upper()));
    }

    const quint8 reference = m_reader.referenceVoltageChannel();
    const Reader::Column frequency10s =
        Reader::column(kFrequency10s, reference, Reader::kCounted, Reader::kTenSeconds);
    IReportsGeneralInfo::ClassTable byClass;
    if (m_reader.isMicroinstallation()) {
        // One pass sorts the ten-second values into all classes, the excluded one among them so
        // that its samples can be counted. Without a micro-installation norm the table stays empty
        // and the excluded count is 0.
        byClass = m_loader.valuesByPowerClass(
            m_options.flaggingMode, {Reader::flagColumn(Reader::kTenMinutes), frequency10s},
            m_reader.powerZeroLimit(splitPowerClassesWithExcluded(), m_options.additionalAveraging,
                                    m_reader.mainsType() != kSinglePhaseMains));
    }
    // The excluded class holds the flagged rows and the rows without a frequency or a power
    // value (as NaN): only its frequency values are excluded samples.
    record->setExcludedSamples(numbersOf(byClass.value(excluded).value(frequency10s)).size());

    const bool intervals = m_norm.hasFrequencyInterval();
    for (ReportsPowerZero g : m_reader.powerClasses(false)) {
        record->setTolerance(kWeekKind, week, g);
        record->setTolerance(kPartialKind, partial, g);
        record->setValue(kWeekKind, Time, kFullShare, g);
        record->setValue(kPartialKind, Time, p, g);
        record->setNominalFrequency(fn);

        Series series;
        // The standard report reads its series directly. A norm with frequency intervals is judged
        // on the ten-minute aggregated frequency, the others on the ten-second values.
        if (g == standardReport) {
            const Vtl15::Vtl15CmgValueType type = intervals
                ? valueType(kFrequencyAggregated, reference, Reader::kAggregated)
                : valueType(kFrequency10s, reference, Reader::kCounted);
            const quint8 columnAveraging = intervals ? Reader::kTenMinutes : Reader::kTenSeconds;
            series = m_loader.values(seriesTypes(Reader::kTenMinutes, type, columnAveraging, 0),
                                     Reader::kTenSeconds, m_options.flaggingMode);
        } else {
            // The class tables keep the rows without a value as NaN: they are no sample.
            series = numbersOf(byClass.value(g).value(frequency10s));
        }
        // Under a micro-installation norm an empty class is passed over and the next one tried.
        // Otherwise the record is stored with its limits and without values, and since it has been
        // moved away the method has to return here.
        if (series.isEmpty()) {
            if (m_reader.isMicroinstallation())
                continue;
            record->setSamplesCount(1, g);
            m_dataSet.setFrequency(std::move(record));
            return;
        }
        record->setNotEvaluated(false, kWeekKind, g);
        record->setNotEvaluated(false, kPartialKind, g);
        // This has to precede the extremes, shares and percentiles, which are then all deviations
        // like the limits: 49.98 Hz at a nominal 50 Hz becomes -0.02.
        if (gost) {
            for (double& v : series)
                v -= fn;
        }
        record->setValue(kWeekKind, Maximum, maximumOf(series), g);
        record->setValue(kWeekKind, Minimum, minimumOf(series), g);
        record->setValue(kWeekKind, InTolerance, shareWithin(series, week.lower(), week.upper()),
                         g);
        record->setValue(kPartialKind, InTolerance,
                         shareWithin(series, partial.lower(), partial.upper()), g);
        // The extremes of the partial check leave out the outer tails on both sides. With p = 99.5
        // the maximum is the 99.5 percentile and the minimum the 0.5 percentile, while the week
        // check above uses the true extremes.
        const QPair<double, double> bounds = percentilePairOf(series, p);
        record->setValue(kPartialKind, Maximum, bounds.first, g);
        record->setValue(kPartialKind, Minimum, bounds.second, g);
        if (intervals) {
            // The interval borders have to be in the record before the series is counted into
            // them.
            record->setIntervalsFromNorm(m_norm);
            record->countIntervals(series);
        }
    }
    m_dataSet.setFrequency(std::move(record));
}

// ---- Supply voltage ----------------------------------------------------------------------------

void ReportsAdapter::getVoltage()
{
    if (isIeee519())
        return;
    auto record = std::make_unique<ReportsDataVoltage>();
    const bool gost = m_norm.isGostFamily();
    const double unom = nominalVoltage();
    const bool micro = m_reader.isMicroinstallation();
    for (quint8 a : {Reader::kTenMinutes, m_options.additionalAveraging}) {
        const bool additional = a == m_options.additionalAveraging;
        // The additional averaging comes last in the list, so leaving the loop skips that pass
        // alone.
        if (!micro && additional)
            break;
        const int weekKind = additional ? kAdditionalWeekKind : kWeekKind;
        const int partialKind = additional ? kAdditionalPartialKind : kPartialKind;
        // The table serves the classes other than the standard one, whose series are read channel
        // by channel further down.
        const IReportsGeneralInfo::KeyTable table = m_reader.readPowerLimited(
            a, 0, kPhaseVoltage, m_reader.voltageChannels(), Reader::kAggregated);
        for (ReportsPowerZero g : m_reader.powerClasses(false)) {
            // Under the reduced criterion the check over 100 % of the values is not marked as
            // required. Its limits and values are stored all the same.
            if (!m_options.reducedVoltageCriterion)
                record->setCheckRequired(isAvailable(NormParameters::VoltageWeek), weekKind, g);
            record->setCheckRequired(isAvailable(NormParameters::VoltagePartial), partialKind, g);
            Range week(lowerLimit(NormParameters::VoltageWeek),
                       upperLimit(NormParameters::VoltageWeek));
            Range partial(lowerLimit(NormParameters::VoltagePartial),
                          upperLimit(NormParameters::VoltagePartial));
            // Limits of -10 and +10 % at 230 V become 207 and 253 V. GOST limits stay percentages,
            // because the series is converted to percent instead.
            if (!gost) {
                week = Range(absoluteLimit(unom, week.lower()), absoluteLimit(unom, week.upper()));
                partial = Range(absoluteLimit(unom, partial.lower()),
                                absoluteLimit(unom, partial.upper()));
            }
            const double p = requiredPercentage(NormParameters::VoltagePartial);
            record->setTolerance(weekKind, week, g);
            record->setTolerance(partialKind, partial, g);
            record->setValue(kFullShare, weekKind, Time, Vtl15::Wire_None, g);
            record->setValue(p, partialKind, Time, Vtl15::Wire_None, g);
            record->setNominalVoltage(unom);

            for (quint8 channel : m_reader.voltageChannels()) {
                const int wire = wireOf(channel);
                const bool enabled =
                    g == standardReport || m_reader.isMicroinstallationChannelEnabled(g, channel);
                record->setChannelEnabled(enabled, weekKind, wire, g);
                record->setChannelEnabled(enabled, partialKind, wire, g);
                Series series = g == standardReport
                    ? m_reader.read(kPhaseVoltage, channel, Reader::kAggregated, a,
                                    Reader::flagAveraging(a))
                    : Reader::seriesOf(
                        table, g, Reader::column(kPhaseVoltage, channel, Reader::kAggregated, a));
                // A GOST report's values are deviations in percent of Unom: without a nominal
                // voltage there are none, and the phase shows as without data.
                if (series.isEmpty() || (gost && unom == 0.0))
                    continue;
                // The no-data flag is cleared after the test for an empty series, so a phase
                // without values stays distinct from one whose values fail the check.
                record->setNoData(false, weekKind, wire, g);
                record->setNoData(false, partialKind, wire, g);
                // From here on the series is in percent of the nominal voltage: 241.5 V at 230 V
                // becomes 5. A nominal voltage of zero cannot reach the division, as the test
                // above has already skipped the phase.
                if (gost) {
                    for (double& v : series)
                        v = (v - unom) / unom * 100.0;
                }
                record->setValue(maximumOf(series), weekKind, Maximum, wire, g);
                record->setValue(minimumOf(series), weekKind, Minimum, wire, g);
                record->setValue(shareWithin(series, week.lower(), week.upper()), weekKind,
                                 InTolerance, wire, g);
                record->setValue(shareWithin(series, partial.lower(), partial.upper()), partialKind,
                                 InTolerance, wire, g);
                // The band of the partial check: with p = 95 its upper edge is the 95th and its
                // lower edge the 5th percentile. Both then lie among the measured values, since
                // percentiles picks elements and does not interpolate.
                const QPair<double, double> bounds = percentilePairOf(series, p);
                record->setValue(bounds.first, partialKind, Maximum, wire, g);
                record->setValue(bounds.second, partialKind, Minimum, wire, g);
            }
        }
    }
    m_dataSet.setVoltage(std::move(record));
}

void ReportsAdapter::getVoltagePhaseToPhase()
{
    if (!m_options.phaseToPhaseVoltage || isIeee519())
        return;
    auto record = std::make_unique<ReportsDataVoltage>();
    if (!m_options.reducedVoltageCriterion) {
        record->setCheckRequired(isAvailable(NormParameters::VoltageWeek), kWeekKind,
                                 standardReport);
    }
    record->setCheckRequired(isAvailable(NormParameters::VoltagePartial), kPartialKind,
                             standardReport);
    // Comes from the general information in the data set, so getGeneralInfo has to run before this
    // method. nominalVoltage() is not used, because it belongs to the phase voltage.
    const double ull =
        m_dataSet.generalInfo().nominalValues().value(ReportsDataNominalValues::VoltagePhase2Phase);
    // The limit types are those of the phase voltage; the percentages are applied to the line
    // voltage instead. At 400 V, -10 and +10 % give 360 and 440 V.
    const Range week(absoluteLimit(ull, lowerLimit(NormParameters::VoltageWeek)),
                     absoluteLimit(ull, upperLimit(NormParameters::VoltageWeek)));
    const Range partial(absoluteLimit(ull, lowerLimit(NormParameters::VoltagePartial)),
                        absoluteLimit(ull, upperLimit(NormParameters::VoltagePartial)));
    const double p = requiredPercentage(NormParameters::VoltagePartial);
    record->setTolerance(kWeekKind, week, standardReport);
    record->setTolerance(kPartialKind, partial, standardReport);
    record->setValue(kFullShare, kWeekKind, Time, Vtl15::Wire_None, standardReport);
    record->setValue(p, kPartialKind, Time, Vtl15::Wire_None, standardReport);
    record->setNominalVoltage(ull);

    const QList<quint8> channels = phaseToPhaseChannels().value(m_reader.mainsType());
    for (quint8 channel : channels) {
        const Series series = m_reader.read(kPhaseToPhaseVoltage, channel, Reader::kAggregated,
                                            Reader::kTenMinutes, Reader::kTenMinutes);
        if (series.isEmpty())
            continue;
        const int wire = wireOf(channel);
        // As for the phase voltages: the pictures tell a line without values from a failing one.
        record->setNoData(false, kWeekKind, wire, standardReport);
        record->setNoData(false, kPartialKind, wire, standardReport);
        record->setValue(maximumOf(series), kWeekKind, Maximum, wire, standardReport);
        record->setValue(minimumOf(series), kWeekKind, Minimum, wire, standardReport);
        record->setValue(shareWithin(series, week.lower(), week.upper()), kWeekKind, InTolerance,
                         wire, standardReport);
        record->setValue(shareWithin(series, partial.lower(), partial.upper()), kPartialKind,
                         InTolerance, wire, standardReport);
        const QPair<double, double> bounds = percentilePairOf(series, p);
        record->setValue(bounds.first, kPartialKind, Maximum, wire, standardReport);
        record->setValue(bounds.second, kPartialKind, Minimum, wire, standardReport);
    }
    m_dataSet.setVoltagePhaseToPhase(std::move(record));
}

void ReportsAdapter::getVoltagePercentile()
{
    if (m_reader.isMicroinstallation() || isIeee519())
        return;
    auto record = std::make_unique<ReportsDataVoltagePercentile>();
    record->setCheckRequired(isAvailable(NormParameters::VoltagePercentile));
    const double unom = nominalVoltage();
    // The lower limit belongs to the 1 % value and the upper limit to the 99 % value. The values
    // at 0 and 100 % are stored without a threshold.
    record->setThreshold(ReportsDataVoltagePercentile::Percent1,
                         absoluteLimit(unom, lowerLimit(NormParameters::VoltagePercentile)));
    record->setThreshold(ReportsDataVoltagePercentile::Percent99,
                         absoluteLimit(unom, upperLimit(NormParameters::VoltagePercentile)));
    static const QList<QPair<int, double>> kPercentiles = {
        {ReportsDataVoltagePercentile::Percent0, 0.0},
        {ReportsDataVoltagePercentile::Percent1, 1.0},
        {ReportsDataVoltagePercentile::Percent99, 99.0},
        {ReportsDataVoltagePercentile::Percent100, 100.0}};
    for (quint8 channel : m_reader.voltageChannels()) {
        const Series series = m_reader.read(kPhaseVoltage, channel, Reader::kAggregated,
                                            Reader::kTenMinutes, Reader::kTenMinutes);
        if (series.isEmpty())
            continue;
        // These percentiles come from interpolatedPercentile, unlike the ones in getVoltage, which
        // are elements of the series. The two methods can therefore give different numbers for the
        // same p.
        for (const auto& kind : kPercentiles) {
            record->setValue(kind.first, wireOf(channel),
                             interpolatedPercentile(series, kind.second));
        }
    }
    m_dataSet.setVoltagePercentile(std::move(record));
}

// ---- Flicker -----------------------------------------------------------------------------------

ReportsAdapter::FlickerSeries ReportsAdapter::readFlickerSeries(quint8 channel, quint8 measureType,
                                                                quint8 averaging, int flaggingMode,
                                                                ReportsPowerZero powerClass) const
{
    // Packs the four values into one byte each, so two requests share a key when all four agree.
    // The power class is not part of the key, which is why both the lookup and the insert are
    // limited to the standard report.
    const quint32 key = (quint32(channel) << 24) | (quint32(measureType) << 16)
        | (quint32(averaging) << 8) | quint32(quint8(flaggingMode));
    if (powerClass == standardReport) {
        const auto kept = m_flickerSeries.constFind(key);
        if (kept != m_flickerSeries.constEnd())
            return *kept;
    }
    const Reader::Column values = Reader::column(measureType, channel, Reader::kCounted, averaging);
    const Reader::Column status =
        Reader::column(kFlickerStatus, kNoChannel, kNoChannel, Reader::kTenMinutes);
    const Reader::Column flags = Reader::flagColumn(Reader::kTenMinutes);
    // The loader reads the three of one row together, so that they stay aligned.
    IReportsGeneralInfo::ColumnTable table;
    if (powerClass == standardReport) {
        table = m_loader.columnValues({flags, status, values}, averaging, flaggingMode);
    } else {
        // The power column belongs to the phase group of the channel and has the averaging of the
        // flicker values, so the power of the same row decides whether a value belongs to the
        // class.
        const Reader::Column power = Reader::column(kActivePower, Reader::phaseGroup(channel),
                                                    Reader::kAggregated, averaging);
        table = m_loader.columnValuesWithPowerZero(
            averaging, flaggingMode, {flags, status, values, power},
            ReportsPowerZeroLimit({powerClass},
                                  m_options.microinstallationSettings.insensitivityThreshold(),
                                  {power}));
    }
    FlickerSeries series;
    series.values = table.value(values);
    series.statusWords = table.value(status);
    series.intervalFlags = table.value(flags);
    // Values and status words are later paired by index, so both are cut to the shorter one: 1008
    // values with 1000 status words leave 1000 rows.
    series.size = qMin(series.values.size(), series.statusWords.size());
    series.values.resize(series.size);
    series.statusWords.resize(series.size);
    // A missing interval flag counts as no flag.
    series.intervalFlags.resize(series.size);
    // The copy is kept until the next hasEvaluableData. When the flag mode is 0, storeFlaggedCount
    // asks for a series that getPlt or getPst has already read and finds it here.
    if (powerClass == standardReport)
        m_flickerSeries.insert(key, series);
    return series;
}

ReportsAdapter::Series ReportsAdapter::keptFlickerValues(const FlickerSeries& series,
                                                         quint8 measureType, quint8 channel) const
{
    // With the validity option set, or with flag mode 0, the phase bits of the status words are
    // not applied and the series passes whole.
    if (m_generatorData.flickerValidityOption() || m_options.flaggingMode == 0)
        return series.values;
    // The wire code serves as a bit mask: a code of 2 tests the value 2 for Pst and 2 << 3 = 16
    // for Plt. This relies on the wire codes of the phases being single bits.
    const int phaseBit = measureType == kPlt ? wireOf(channel) << kPltBitShift : wireOf(channel);
    Series kept;
    for (int i = 0; i < series.size; ++i) {
        const double status = series.statusWords.at(i);
        // A NaN status word drops the value as well, since nothing is known about its flags.
        if (!std::isnan(status) && (int(qint16(status)) & phaseBit) == 0)
            kept << series.values.at(i);
    }
    return kept;
}

int ReportsAdapter::countFlagged(int flaggingMode, const QVector<double>& statusWords, int mask)
{
    if (flaggingMode == 0)
        return 0;
    // With the mask 56 a word of 8 counts and a word of 1 does not. A word with several of the
    // mask's bits counts once, and NaN words are not counted.
    return int(std::count_if(statusWords.begin(), statusWords.end(), [mask](double v) {
        return !std::isnan(v) && (int(qint16(v)) & mask) != 0;
    }));
}

// Judges one row for one phase by the flag mode. Mode 0 accepts the row, mode 1 tests the invalid
// bit (in the status word for Plt, in the interval flag for Pst), mode 2 tests the phase's own bit
// in the status word, and an unknown mode rejects it. Measure types other than Pst and Plt are
// valid in any mode.
bool ReportsAdapter::isFlickerSampleValid(int flaggingMode, double intervalFlag, double statusWord,
                                          quint8 measureType, quint8 channel)
{
    if (measureType != kPst && measureType != kPlt)
        return true;
    // Here a NaN flag word counts as no flag, so a row without flags is valid in the modes 1 and
    // 2.
    const auto bits = [](double v) { return std::isnan(v) ? 0 : int(qint16(v)); };
    switch (flaggingMode) {
    case 0: return true;
    case 1: return (bits(measureType == kPlt ? statusWord : intervalFlag) & kInvalidSampleBit) == 0;
    case 2: {
        const int wire = wireOf(channel);
        const int bit = measureType == kPlt ? wire << kPltBitShift : wire;
        // A channel without a wire has no bit of its own to test, so mode 2 accepts its rows.
        return wire == Vtl15::Wire_None || (bits(statusWord) & bit) == 0;
    }
    default: return false;
    }
}

int ReportsAdapter::countInvalidFlicker(quint8 measureType, int flaggingMode,
                                        const QVector<double>& intervalFlags,
                                        const QVector<double>& statusWords) const
{
    // The two vectors are paired by index. Different lengths mean that rows cannot be matched, and
    // the count is then 0.
    if (flaggingMode == 0 || intervalFlags.size() != statusWords.size())
        return 0;
    int count = 0;
    for (int i = 0; i < statusWords.size(); ++i) {
        for (quint8 channel : m_reader.voltageChannels()) {
            if (!isFlickerSampleValid(flaggingMode, intervalFlags.at(i), statusWords.at(i),
                                      measureType, channel)) {
                ++count;
                // The break makes a row count once, however many phases reject it: three phases
                // flagged in one interval add 1 and not 3.
                break;
            }
        }
    }
    return count;
}

void ReportsAdapter::storeFlaggedCount(ReportsDataPltPst& partial, ReportsDataPltPst& week,
                                       quint8 measureType, quint8 averaging,
                                       ReportsPowerZero powerClass) const
{
    // The count is stored under the reference phase but speaks for all phases, because the masks
    // and countInvalidFlicker both test the flags of each of them.
    const quint8 reference = m_reader.referenceVoltageChannel();
    // Read with flag mode 0 on purpose: the mode of the options would already have left out
    // flagged rows, and those are what is counted here.
    const FlickerSeries flagged =
        readFlickerSeries(reference, measureType, averaging, 0, powerClass);
    // The validity option selects the count by isFlickerSampleValid, which depends on the flag
    // mode. Without it any phase bit of the quantity in the status word counts.
    const int count = m_generatorData.flickerValidityOption()
        ? countInvalidFlicker(measureType, m_options.flaggingMode, flagged.intervalFlags,
                              flagged.statusWords)
        : countFlagged(m_options.flaggingMode, flagged.statusWords,
                       measureType == kPlt ? kPltFlaggedMask : kPstFlaggedMask);
    partial.setFlaggedCount(count, wireOf(reference), powerClass);
    week.setFlaggedCount(count, wireOf(reference), powerClass);
}

void ReportsAdapter::getPlt()
{
    if (m_reader.isMicroinstallation() || isIeee519())
        return;
    auto partial = std::make_unique<ReportsDataPltPst>();
    auto week = std::make_unique<ReportsDataPltPst>();
    const double partialLimit = upperLimit(NormParameters::PltPartial);
    const double weekLimit = upperLimit(NormParameters::PltWeek);
    const double p = requiredPercentage(NormParameters::PltPartial);
    partial->setTolerance(Range(0.0, partialLimit), standardReport);
    partial->setValue(p, Time, Vtl15::Wire_None, standardReport);
    week->setTolerance(Range(0.0, weekLimit), standardReport);
    week->setValue(kFullShare, Time, Vtl15::Wire_None, standardReport);

    for (quint8 channel : m_reader.voltageChannels()) {
        const int wire = wireOf(channel);
        partial->setChannelEnabled(true, wire, standardReport);
        week->setChannelEnabled(true, wire, standardReport);
        const FlickerSeries series = readFlickerSeries(channel, kPlt, Reader::kTwoHours,
                                                       m_options.flaggingMode, standardReport);
        // Status 1 stands for a phase without any values, status 2 for one whose values were all
        // dropped by their flags. Both skip the shares and percentiles, which would be NaN.
        if (series.size == 0) {
            partial->setStatus(1, wire, standardReport);
            week->setStatus(1, wire, standardReport);
            continue;
        }
        const Series kept = keptFlickerValues(series, kPlt, channel);
        if (kept.isEmpty()) {
            partial->setStatus(2, wire, standardReport);
            week->setStatus(2, wire, standardReport);
            continue;
        }
        partial->setValue(shareWithin(kept, 0.0, partialLimit), InTolerance, wire, standardReport);
        week->setValue(shareWithin(kept, 0.0, weekLimit), InTolerance, wire, standardReport);
        // A week of two-hour values is 84 rows. With p = 95, floor(0.95 x 83) = 78, and since 0.95
        // lies above 79 / 84 the index moves to 79, the 80th smallest value. Up to four values may
        // then exceed the limit.
        partial->setValue(percentileOf(kept, p), Maximum, wire, standardReport);
        week->setValue(percentileOf(kept, kFullShare), Maximum, wire, standardReport);
    }

    storeFlaggedCount(*partial, *week, kPlt, Reader::kTwoHours, standardReport);
    m_dataSet.setPlt(std::move(partial));
    m_dataSet.setPltSecondary(std::move(week));
}

void ReportsAdapter::getPst()
{
    if (isIeee519())
        return;
    auto partial = std::make_unique<ReportsDataPltPst>();
    auto week = std::make_unique<ReportsDataPltPst>();
    const double partialLimit = upperLimit(NormParameters::PstPartial);
    const double weekLimit = upperLimit(NormParameters::PstWeek);
    const double p = requiredPercentage(NormParameters::PstPartial);
    // Each power class gets limits, statuses and a flagged count of its own, in the same two
    // records.
    for (ReportsPowerZero g : m_reader.powerClasses(false)) {
        partial->setTolerance(Range(0.0, partialLimit), g);
        partial->setValue(p, Time, Vtl15::Wire_None, g);
        week->setTolerance(Range(0.0, weekLimit), g);
        week->setValue(kFullShare, Time, Vtl15::Wire_None, g);
        for (quint8 channel : m_reader.voltageChannels()) {
            const int wire = wireOf(channel);
            const FlickerSeries series =
                readFlickerSeries(channel, kPst, Reader::kTenMinutes, m_options.flaggingMode, g);
            // The standard report enables a phase by whether it has values, a power class by the
            // installation's settings. An enabled phase of a class may therefore be without
            // values, which the status 1 below records.
            const bool enabled = g == standardReport
                ? series.size > 0
                : m_reader.isMicroinstallationChannelEnabled(g, channel);
            partial->setChannelEnabled(enabled, wire, g);
            week->setChannelEnabled(enabled, wire, g);
            const int status = series.size == 0 ? 1 : 0;
            partial->setStatus(status, wire, g);
            week->setStatus(status, wire, g);
            if (series.size == 0)
                continue;
            // The status was set to 0 above because rows exist; it is raised to 2 when the flags
            // leave none of them.
            const Series kept = keptFlickerValues(series, kPst, channel);
            if (kept.isEmpty()) {
                partial->setStatus(2, wire, g);
                week->setStatus(2, wire, g);
                continue;
            }
            week->setValue(shareWithin(kept, 0.0, weekLimit), InTolerance, wire, g);
            partial->setValue(shareWithin(kept, 0.0, partialLimit), InTolerance, wire, g);
            week->setValue(maximumOf(kept), Maximum, wire, g);
            partial->setValue(percentileOf(kept, p), Maximum, wire, g);
        }
        storeFlaggedCount(*partial, *week, kPst, Reader::kTenMinutes, g);
    }
    m_dataSet.setPst(std::move(partial));
    m_dataSet.setPstSecondary(std::move(week));
}

// ---- Unbalance ---------------------------------------------------------------------------------

void ReportsAdapter::getUnbalanceNegative()
{
    if (isIeee519())
        return;
    getUnbalance(false);
}

void ReportsAdapter::getUnbalanceZero()
{
    if (!m_norm.isGostFamily() && !m_reader.isMicroinstallation()) {
        // The other norms have no zero-sequence check: the report shows no row for it.
        auto record = std::make_unique<ReportsDataAsymmetry>();
        // Covers the partial and the week check, whose codes are 0 and 1.
        for (int checkKind : {0, 1})
            record->setApplicable(checkKind, false);
        m_dataSet.setUnbalanceZero(std::move(record));
        return;
    }
    getUnbalance(true);
}

// Serves both sequence components. Mains types fall into three groups: those where the component
// does not exist are marked as not applicable, the codes 0, 13 and 17 upward store a record
// without limits or values, and the others are evaluated. Type 0 also logs a warning.
void ReportsAdapter::getUnbalance(bool zeroSequence)
{
    static const QSet<quint8> kNegativeNotApplicable = {1, 2, 14};
    static const QSet<quint8> kZeroNotApplicable = {4, 5, 9, 11, 12, 15};
    constexpr quint8 kFirstUnknownMains = 17;
    constexpr quint8 kNoMains = 13;

    const bool micro = m_reader.isMicroinstallation();
    const quint8 measureType = zeroSequence ? kZeroSequenceUnbalance : kNegativeSequenceUnbalance;
    int partialType = 0;
    int weekType = 0;
    if (zeroSequence) {
        // A micro-installation norm keeps its unbalance limits under types of their own, so the
        // limits and the required percentage all follow this choice.
        partialType =
            micro ? NormParameters::UnbalanceU0U1Partial : NormParameters::UnbalanceZeroPartial;
        weekType = micro ? NormParameters::UnbalanceU0U1Week : NormParameters::UnbalanceZeroWeek;
    } else {
        partialType =
            micro ? NormParameters::UnbalanceU2U1Partial : NormParameters::UnbalanceNegativePartial;
        weekType =
            micro ? NormParameters::UnbalanceU2U1Week : NormParameters::UnbalanceNegativeWeek;
    }
    const auto store = [&](std::unique_ptr<ReportsDataAsymmetry> record) {
        if (zeroSequence)
            m_dataSet.setUnbalanceZero(std::move(record));
        else
            m_dataSet.setUnbalanceNegative(std::move(record));
    };

    auto record = std::make_unique<ReportsDataAsymmetry>();
    const quint8 mains = m_reader.mainsType();
    // The sets differ because the components need different wiring. Type 1 is left out for the
    // negative sequence but evaluated for the zero sequence, type 4 the other way round.
    const QSet<quint8>& notApplicable = zeroSequence ? kZeroNotApplicable : kNegativeNotApplicable;
    if (mains == 0) {
        qWarning() << "invalid mains type";
        store(std::move(record));
        return;
    }
    if (notApplicable.contains(mains)) {
        record->setApplicable(kPartialKind, false);
        record->setApplicable(kWeekKind, false);
        store(std::move(record));
        return;
    }
    if (mains == kNoMains || mains >= kFirstUnknownMains) {
        store(std::move(record));
        return;
    }

    const double partialLimit = upperLimit(partialType);
    const double weekLimit = upperLimit(weekType);
    const double p = requiredPercentage(partialType);
    for (ReportsPowerZero c : m_reader.powerClasses(false)) {
        for (quint8 a : {Reader::kTenMinutes, m_options.additionalAveraging}) {
            const bool additional = a == m_options.additionalAveraging;
            if (additional && !micro)
                continue;
            const int partialKind = additional ? kAdditionalPartialKind : kPartialKind;
            const int weekKind = additional ? kAdditionalWeekKind : kWeekKind;
            record->setRange(Range(0.0, partialLimit), partialKind, c);
            record->setValue(p, Time, partialKind, c);
            record->setRange(Range(0.0, weekLimit), weekKind, c);
            record->setValue(kFullShare, Time, weekKind, c);
            const Series series = m_reader.readByPowerClass(
                c, a, 0, measureType, Reader::kTotalChannel, Reader::kAggregated);
            if (series.isEmpty()) {
                if (zeroSequence) {
                    // An empty zero-sequence series leaves the checks applicable under a
                    // micro-installation norm and marks them as not applicable under a GOST norm,
                    // the two cases that reach this method with zeroSequence set.
                    record->setApplicable(partialKind, micro);
                    record->setApplicable(weekKind, micro);
                    continue;
                }
                if (!micro)
                    return;
                continue;
            }
            record->setNoData(false, partialKind, c);
            record->setNoData(false, weekKind, c);
            record->setValue(shareWithin(series, 0.0, partialLimit), InTolerance, partialKind, c);
            record->setValue(shareWithin(series, 0.0, weekLimit), InTolerance, weekKind, c);
            // Unbalance has no lower limit, so one percentile is enough: p for the partial check
            // and 100, the greatest value, for the week check.
            record->setValue(percentileOf(series, p), Maximum, partialKind, c);
            record->setValue(percentileOf(series, kFullShare), Maximum, weekKind, c);
        }
    }
    store(std::move(record));
}

// ---- Voltage harmonics and interharmonics ------------------------------------------------------

IReportsGeneralInfo::KeyTable ReportsAdapter::readVoltageHarmonicsLimited(quint8 averaging) const
{
    if (!m_reader.isMicroinstallation())
        return {};
    // One read covers the THD and the orders 2 to 25 of all phases: 25 columns per phase, 75 for
    // three. setVoltageThd and setVoltageHarmonicOrder then pick their columns from the table.
    Reader::Columns columns;
    for (quint8 channel : m_reader.voltageChannels()) {
        columns << Reader::column(kThdU, channel, Reader::kAggregated, averaging);
        for (int order = 2; order <= kMicroinstallationLastOrder; ++order) {
            columns << Reader::column(kVoltageHarmonic, channel, Reader::kAggregated, averaging, 1,
                                      order);
        }
    }
    return m_reader.readKeyTable(averaging, columns, m_reader.voltageChannels());
}

IReportsGeneralInfo::ColumnTable
ReportsAdapter::readVoltageHarmonicsStandard(quint8 averaging, int lastOrder, int day) const
{
    Reader::Columns columns;
    for (quint8 channel : m_reader.voltageChannels()) {
        columns << Reader::column(kThdU, channel, Reader::kAggregated, averaging);
        for (int order = 2; order <= lastOrder; ++order) {
            columns << Reader::column(kVoltageHarmonic, channel, Reader::kAggregated, averaging, 1,
                                      order);
        }
    }
    // A day from 0 on reads that day's window alone; a negative day reads the whole period.
    if (day >= 0)
        return m_reader.readAllInRange(columns, averaging, dayWindow(m_options.timeRange, day));
    return m_reader.readAll(columns, averaging, Reader::flagAveraging(averaging));
}

// One averaging's pass over the voltage harmonics: the record of the required percentage's
// limits and the record of the week limits it fills.
struct ReportsAdapter::VoltageHarmonicsPass
{
    quint8 averaging = 0;
    bool additional = false;
    // IEEE 519's additional averaging, evaluated day by day: a pass per day.
    bool daily = false;
    // The tables and records are held by reference, so a pass is valid only as long as the locals
    // of the getVoltageHarmonics loop it was made from.
    const IReportsGeneralInfo::KeyTable& table;
    // The standard report's series of the averaging (readVoltageHarmonicsStandard), of the day
    // in the day-by-day pass; empty for the micro-installation norm.
    const IReportsGeneralInfo::ColumnTable& standard;
    ReportsDataHarmonics& partial;
    ReportsDataHarmonics& week;
    // The day of the day-by-day pass.
    int day = 0;
};

int ReportsAdapter::voltageHarmonicsOrderCode() const
{
    // The tests run from few orders to many and a later one overrides an earlier one: an
    // Ecuadorian norm with a harmonics count of 40 still gets 50 orders.
    int orderCode = kHarmonicsOrders25;
    if (m_norm.isGostFamily() || m_norm.hasFrequencyInterval() || m_options.harmonicsCount == 40)
        orderCode = kHarmonicsOrders40;
    if (m_norm.isEcuadorian() || isIeee519() || m_options.harmonicsCount == 50)
        orderCode = kHarmonicsOrders50;
    return orderCode;
}

ReportsAdapter::Series ReportsAdapter::voltageHarmonicsSeries(const VoltageHarmonicsPass& pass,
                                                              ReportsPowerZero powerClass,
                                                              quint8 measureType, quint8 channel,
                                                              qint32 unit, int order) const
{
    // The column has to be built with the same averaging, unit and order as in the two read
    // methods, since it is the key into their tables. A column that is not there gives an empty
    // series, which the callers skip.
    const Reader::Column column =
        Reader::column(measureType, channel, Reader::kAggregated, pass.averaging, unit, order);
    if (powerClass != standardReport)
        return Reader::seriesOf(pass.table, powerClass, column);
    return pass.standard.value(column);
}

void ReportsAdapter::setVoltageThd(const VoltageHarmonicsPass& pass,
                                   ReportsPowerZero powerClass) const
{
    const bool ieee = isIeee519();
    const bool raised = m_norm.isIEEE519Above161kV() && m_options.ieee519RaisedThdLimits;
    const int days = dayCount(m_options.timeRange);
    // Limit and percentage start with the partial values, which also serve the IEEE 519 pass per
    // day.
    double p = requiredPercentage(NormParameters::VoltageTHDPartial);
    double limit =
        raised ? kIeee519RaisedPartialThd : upperLimit(NormParameters::VoltageTHDPartial);
    // The ten-minute pass of IEEE 519 is judged over the week, so the record named partial takes
    // the week percentage and the week limit here.
    if (ieee && !pass.additional) {
        p = requiredPercentage(NormParameters::VoltageTHDWeek);
        limit = raised ? kIeee519RaisedWeekThd : upperLimit(NormParameters::VoltageTHDWeek);
    }
    const double weekThd = upperLimit(NormParameters::VoltageTHDWeek);
    pass.partial.setTolerance(0, Range(0.0, limit));
    pass.partial.setValue(p, Time, 0, powerClass, Vtl15::Wire_None, 0);
    pass.week.setTolerance(0, Range(0.0, weekThd));
    pass.week.setValue(kFullShare, Time, 0, powerClass, Vtl15::Wire_None, 0);
    if (pass.daily)
        pass.partial.setDaysCount(days);
    for (quint8 channel : m_reader.voltageChannels()) {
        const int wire = wireOf(channel);
        // Stores one series in both records: share and percentile p against the limit of the
        // first, share and greatest value against the week limit of the second. The day selects
        // the slot; a pass over the whole period uses day 0.
        const auto storeThd = [&](const Series& series, int day) {
            pass.partial.setValue(shareWithin(series, 0.0, limit), InTolerance, 0, powerClass, wire,
                                  day);
            pass.week.setValue(shareWithin(series, 0.0, weekThd), InTolerance, 0, powerClass, wire,
                               day);
            pass.partial.setValue(percentileOf(series, p), Maximum, 0, powerClass, wire, day);
            pass.week.setValue(percentileOf(series, kFullShare), Maximum, 0, powerClass, wire, day);
        };
        if (pass.daily) {
            // The caller has read this day's table already. A day without values leaves its slot
            // untouched, so the other days still count.
            const Series series = pass.standard.value(
                Reader::column(kThdU, channel, Reader::kAggregated, pass.averaging));
            if (!series.isEmpty())
                storeThd(series, pass.day);
            continue;
        }
        // For IEEE 519 the ten-minute THD is read over the time range of the options; the other
        // norms take it from the tables that the pass carries.
        const Series series = ieee
            ? m_reader.readInRange(kThdU, channel, Reader::kAggregated, pass.averaging,
                                   m_options.timeRange)
            : voltageHarmonicsSeries(pass, powerClass, kThdU, channel, 0, Reader::kNoOrder);
        if (!series.isEmpty())
            storeThd(series, 0);
    }
}

void ReportsAdapter::setVoltageHarmonicOrder(const VoltageHarmonicsPass& pass,
                                             ReportsPowerZero powerClass, int order) const
{
    const int partialType = isIeee519() && !pass.additional ? NormParameters::HarmonicsWeek
                                                            : NormParameters::HarmonicsPartial;
    const int limitType = pass.daily ? int(NormParameters::HarmonicsPartial) : partialType;
    const double orderP = requiredPercentage(limitType);
    const bool weekLimits = m_norm.isGostFamily() || m_reader.isMicroinstallation();
    // Slot 0 of the records belongs to the THD, so order 2 goes into slot 1 and order 50 into slot
    // 49.
    const int slot = order - 1;
    Range range(0.0, m_norm.tolerances().harmonicLimit(order, limitType));
    // An infinite range lets any number pass, so an order above 25 cannot fail where no limit
    // applies to it. NaN values still count as outside.
    if (!pass.daily && order > kOrderWithoutLimitsAbove && m_norm.hasFrequencyNoSync()
        && !m_norm.isEcuadorian())
        range = Range(-kInfinity, kInfinity);
    pass.partial.setTolerance(slot, range);
    pass.partial.setValue(orderP, Time, slot, powerClass, Vtl15::Wire_None, 0);
    // NaN stands for a week limit that does not exist; the uses below are all guarded by
    // weekLimits. Only GOST and micro-installation norms judge single orders against a week limit.
    const double weekLimit =
        weekLimits ? m_norm.tolerances().harmonicLimit(order, NormParameters::HarmonicsWeek) : kNaN;
    if (!pass.daily && weekLimits) {
        pass.week.setTolerance(slot, Range(0.0, weekLimit));
        pass.week.setValue(kFullShare, Time, slot, powerClass, Vtl15::Wire_None, 0);
    }
    for (quint8 channel : m_reader.voltageChannels()) {
        const int wire = wireOf(channel);
        const bool enabled = powerClass == standardReport
            || m_reader.isMicroinstallationChannelEnabled(powerClass, channel);
        // Set before the skip test, so the state of the phase is stored even when both records
        // leave this order out.
        pass.partial.setChannelEnabled(enabled, wire, powerClass);
        pass.week.setChannelEnabled(enabled, wire, powerClass);
        const bool partialSkips = pass.partial.isOrderSkipped(slot);
        const bool weekSkips = pass.week.isOrderSkipped(slot);
        // The order is passed over when both records skip it. If only one does, the other still
        // needs its values, hence the separate tests further down.
        if (partialSkips && weekSkips)
            continue;
        // The pass per day fills the first record alone, under its day, because the week limit is
        // not applied to single days.
        if (pass.daily) {
            const Series series = pass.standard.value(Reader::column(
                kVoltageHarmonic, channel, Reader::kAggregated, pass.averaging, 1, order));
            if (series.isEmpty())
                continue;
            pass.partial.setValue(shareWithin(series, range.lower(), range.upper()), InTolerance,
                                  slot, powerClass, wire, pass.day);
            pass.partial.setValue(percentileOf(series, orderP), Maximum, slot, powerClass, wire,
                                  pass.day);
            continue;
        }
        const Series series =
            voltageHarmonicsSeries(pass, powerClass, kVoltageHarmonic, channel, 1, order);
        if (series.isEmpty())
            continue;
        pass.partial.setNoData(false, wire, powerClass, 0);
        pass.week.setNoData(false, wire, powerClass, 0);
        if (!partialSkips) {
            pass.partial.setValue(shareWithin(series, range.lower(), range.upper()), InTolerance,
                                  slot, powerClass, wire, 0);
            pass.partial.setValue(percentileOf(series, orderP), Maximum, slot, powerClass, wire, 0);
        }
        if (weekLimits && !weekSkips) {
            pass.week.setValue(shareWithin(series, 0.0, weekLimit), InTolerance, slot, powerClass,
                               wire, 0);
            pass.week.setValue(percentileOf(series, kFullShare), Maximum, slot, powerClass, wire,
                               0);
        }
    }
}

void ReportsAdapter::getVoltageHarmonics()
{
    const bool ieee = isIeee519();
    const bool micro = m_reader.isMicroinstallation();
    const int orderCode = voltageHarmonicsOrderCode();
    const int lastOrder = highestOrders().value(orderCode);

    for (quint8 averaging : {Reader::kTenMinutes, m_options.additionalAveraging}) {
        const bool additional = averaging == m_options.additionalAveraging;
        if (additional && !micro && !ieee)
            continue;
        auto partial = std::make_unique<ReportsDataHarmonics>();
        auto week = std::make_unique<ReportsDataHarmonics>();
        // A micro-installation evaluates the additional averaging over the whole period by power
        // class; IEEE 519 evaluates it per day, so its table is read inside the day loop and not
        // here.
        const bool daily = ieee && additional;
        const IReportsGeneralInfo::KeyTable table = readVoltageHarmonicsLimited(averaging);
        // Every order of every phase at once: a pass per order would walk the period fifty
        // times.
        const IReportsGeneralInfo::ColumnTable standard = micro || daily
            ? IReportsGeneralInfo::ColumnTable()
            : readVoltageHarmonicsStandard(averaging, lastOrder);
        const VoltageHarmonicsPass pass{averaging, additional, daily, table,
                                        standard,  *partial,   *week};
        const int days = dayCount(m_options.timeRange);
        for (ReportsPowerZero powerClass : m_reader.powerClasses(false)) {
            // Order range and skip rule are in place before the loops below, which ask
            // isOrderSkipped for each order.
            for (ReportsDataHarmonics* record : {partial.get(), week.get()}) {
                record->setSkipUnlimitedOrders(true);
                record->setOrderRange(quint8(orderCode));
            }
            // The day-by-day pass reads each day's THD and orders of every phase at once.
            for (int day = 0; daily && day < days; ++day) {
                const IReportsGeneralInfo::ColumnTable dayStandard =
                    readVoltageHarmonicsStandard(averaging, lastOrder, day);
                const VoltageHarmonicsPass dayPass{averaging,   additional, daily, table,
                                                   dayStandard, *partial,   *week, day};
                setVoltageThd(dayPass, powerClass);
                for (int order = 2; order <= lastOrder; ++order)
                    setVoltageHarmonicOrder(dayPass, powerClass, order);
            }
            // With at least one whole day the day loop has done the work. For a period shorter
            // than a day the calls below still run once; the standard table is then empty, so they
            // store limits and percentages without values.
            if (daily && days > 0)
                continue;
            setVoltageThd(pass, powerClass);
            // The orders 2 to the highest.
            for (int order = 2; order <= lastOrder; ++order)
                setVoltageHarmonicOrder(pass, powerClass, order);
        }
        // The codes are those of the check kinds: 0 and 1 for the ten-minute pair, 2 and 3 for the
        // additional averaging.
        m_dataSet.setVoltageHarmonics(std::move(partial), additional ? 2 : 0);
        m_dataSet.setVoltageHarmonics(std::move(week), additional ? 3 : 1);
    }
}

void ReportsAdapter::getInterharmonics()
{
    if (!m_norm.isGostFamily())
        return;
    auto record = std::make_unique<ReportsDataHarmonics>();
    // Without availability data the interharmonics count as not provided.
    record->setProvided(m_availability && m_availability->isMeasureSupported(kInterharmonic));
    record->setOrderRange(kHarmonicsOrders40);
    // Every order of every phase in one pass.
    Reader::Columns columns;
    for (quint8 channel : m_reader.voltageChannels()) {
        for (int order = 2; order <= kInterharmonicsLastOrder; ++order) {
            columns << Reader::column(kInterharmonic, channel, Reader::kAggregated,
                                      Reader::kTenMinutes, kInterharmonicUnit, order);
        }
    }
    const IReportsGeneralInfo::ColumnTable standard =
        m_reader.readAll(columns, Reader::kTenMinutes, Reader::kTenMinutes);
    for (int order = 2; order <= kInterharmonicsLastOrder; ++order) {
        const int slot = order - 1;
        const double limit = m_norm.tolerances().interharmonicLimit(order);
        // Slots follow the harmonics records, order 2 in slot 1. The one check requires all values
        // to lie between 0 and the order's limit, so the stored maximum is the true one and no
        // percentile.
        record->setTolerance(slot, Range(0.0, limit));
        record->setValue(kFullShare, Time, slot, standardReport, Vtl15::Wire_None, 0);
        for (quint8 channel : m_reader.voltageChannels()) {
            const int wire = wireOf(channel);
            if (!record->isChannelEnabled(wire, standardReport))
                continue;
            const Series series =
                standard.value(Reader::column(kInterharmonic, channel, Reader::kAggregated,
                                              Reader::kTenMinutes, kInterharmonicUnit, order));
            // A missing order switches the phase off, and the test above then skips it for the
            // higher orders.
            if (series.isEmpty()) {
                record->setChannelEnabled(false, wire, standardReport);
                continue;
            }
            record->setValue(shareWithin(series, 0.0, limit), InTolerance, slot, standardReport,
                             wire, 0);
            record->setValue(maximumOf(series), Maximum, slot, standardReport, wire, 0);
        }
    }
    m_dataSet.setHarmonics(std::move(record));
}

// ---- Voltage events and rapid voltage changes --------------------------------------------------

void ReportsAdapter::getEvents()
{
    static const QList<quint8> kEventChannels = {0, 1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14};
    constexpr quint8 kBareL2 = 8;
    constexpr int kEventKinds = 6;
    static const QList<quint8> kEvaluatedChannels = {7, 8, 9, 14};

    // The excluded class is part of this limit, so that an event in a gap of the power data can be
    // given a class as well.
    const ReportsPowerZeroLimit limit =
        m_reader.powerZeroLimit(splitPowerClassesWithExcluded(), Reader::kTenMinutes, true);
    QList<quint8> channels = kEventChannels;
    const bool polyphase = m_reader.mainsType() != kSinglePhaseMains && m_dataSet.polyphaseEvents();
    if (polyphase)
        channels << kBareL2;
    const QVector<quint8> powerChannels = m_reader.currentChannelsWithTotal().toVector();
    // The builder reads and sorts the events in its constructor; the rest of the method copies its
    // results. An exception there ends the method before anything is stored in the data set.
    std::unique_ptr<AdditionalInformationEventsBuilder> builder;
    try {
        builder = std::make_unique<AdditionalInformationEventsBuilder>(
            m_loader, m_options.timeRange, m_options.timeShiftNs, channels, m_reader.mainsType(),
            m_norm.events().interruptionThreshold(), nominalVoltage(),
            m_reader.isMicroinstallation(), powerChannels, limit, polyphase);
    } catch (const std::exception& error) {
        // An event the statistics cannot place leaves the report without event information.
        qWarning() << "voltage events not evaluated:" << error.what();
        return;
    }
    if (m_dataSet.isGostFamily())
        m_dataSet.setVoltageEventTables(builder->voltageEventTables());

    auto record = std::make_unique<ReportsDataAdditional>(m_norm);
    for (quint8 channel : channels) {
        const int wire = channel == kBareL2 ? int(Vtl15::Wire_None) : wireOf(channel);
        for (int kind = 0; kind < kEventKinds; ++kind) {
            // Counts and extremes are copied per kind, wire and power class, while the loop after
            // this one adds the single events with their power state, voltage and duration.
            for (ReportsPowerZero c : m_reader.powerClasses(true)) {
                record->setCount(kind, wire, c, builder->count(kind, channel, c));
                // Quantity 0 is the kind's extreme value, quantity 1 its longest duration.
                record->setFirstValue(kind, wire, c, builder->secondValue(kind, channel, c));
                record->setSecondValue(kind, wire, c, builder->thirdValue(kind, channel, c));
            }
        }
    }
    for (const auto& entry : builder->entries()) {
        record->addEvent(entry.eventKind, entry.powerState, entry.valuePercent,
                         entry.durationSeconds);
    }
    // Marks the phases and the total as evaluated, apart from the counts above: for the standard
    // report without a condition, for a power class by the installation's settings.
    for (quint8 channel : kEvaluatedChannels) {
        for (ReportsPowerZero c : m_reader.powerClasses(false)) {
            record->setChannelEvaluated(
                c == standardReport || m_reader.isMicroinstallationChannelEnabled(c, channel),
                wireOf(channel), c);
        }
    }
    m_dataSet.setAdditional(std::move(record));
}

void ReportsAdapter::getRapidVoltageChanges()
{
    static const QList<qint32> kNeutralCodes = {35, 67, 99, 131, 163, 195, 227};
    static const QList<qint32> kPhaseCodes = {2, 3};
    constexpr quint8 kNeutralVoltage = 3;
    constexpr qint32 kSinglePhaseCode = 2;
    static const QList<quint8> kEvaluatedChannels = {7, 8, 9, 14};

    if (isIeee519())
        return;
    // Collects the identifiers of the changes to look for. A single-phase mains has one; the
    // others have seven codes on channel 3 and two on each of the channels 0 to 2, 13 in all.
    QSet<Vtl15::Vtl15CmgValueMacroType> types;
    if (m_reader.mainsType() == kSinglePhaseMains) {
        types.insert(Vtl15::Vtl15CmgValueMacroType(kRapidVoltageChange, 0, kSinglePhaseCode));
    } else {
        for (qint32 code : kNeutralCodes)
            types.insert(Vtl15::Vtl15CmgValueMacroType(kRapidVoltageChange, kNeutralVoltage, code));
        for (quint8 channel : {0, 1, 2}) {
            for (qint32 code : kPhaseCodes)
                types.insert(Vtl15::Vtl15CmgValueMacroType(kRapidVoltageChange, channel, code));
        }
    }
    const ReportsPowerZeroLimit limit =
        m_reader.powerZeroLimit(splitPowerClassesWithExcluded(), Reader::kTenMinutes, true);
    auto record = std::make_unique<ReportsDataRvc>(m_options.timeShiftNs, m_options.timeRange);
    // The power state is asked for under a micro-installation norm only. Otherwise each event
    // comes back with class 3.
    const IReportsGeneralInfo::EventList events =
        m_loader.eventsWithPowerClass(types, Reader::kTenMinutes, m_reader.isMicroinstallation(),
                                      m_reader.currentChannelsWithTotal().toVector(), limit);
    const double unom = nominalVoltage();
    for (const auto& event : events) {
        const double change = event.first.rvcFirstValue();
        const quint8 channel = event.first.eventId().channel();
        const int wire = channel == 8 ? int(Vtl15::Wire_None) : wireOf(channel);
        // All changes enter the record, but a change counts for its day from 5 % of the nominal
        // voltage on. At 230 V a change of 12 V (0.052) counts and one of 11 V (0.048) does not.
        record->addEvent(wire, event.second, event.first.duration(), change);
        // A change without a number, or without a nominal voltage, reaches no day.
        if (change / unom >= kRvcDayShare)
            record->addDayEvent(wire, event.second, event.first.begin());
    }
    for (quint8 channel : kEvaluatedChannels) {
        for (ReportsPowerZero c : m_reader.powerClasses(false)) {
            record->setEvaluated(c == standardReport
                                     || m_reader.isMicroinstallationChannelEnabled(c, channel),
                                 wireOf(channel), c);
        }
    }
    m_dataSet.setEventRanges(std::move(record));
}

// ---- Power, tan phi and power factor -----------------------------------------------------------

void ReportsAdapter::collectExtremes(const ExtremesSpecification& specification)
{
    // One record takes the extremes of all averagings in the specification; averaging, channel and
    // class are part of the place where a value is stored.
    auto record = std::make_unique<ReportsDataPower>();
    const QList<quint8> channels = m_reader.currentChannelsWithTotal();
    for (auto averaging = specification.begin(); averaging != specification.end(); ++averaging) {
        const quint8 a = averaging.key();
        const QMap<quint8, int>& quantities = averaging.value();
        if (quantities.isEmpty())
            continue;
        // The table is read for the first measure type of the averaging. The micro-installation
        // specification in getPowerExtremes lists a single type per averaging, which is what the
        // power classes rely on; the standard class reads each type by itself.
        const IReportsGeneralInfo::KeyTable table =
            m_reader.readPowerLimited(a, 0, quantities.firstKey(), channels, Reader::kAggregated);
        for (ReportsPowerZero c : m_reader.powerClasses(false)) {
            for (quint8 channel : channels) {
                for (auto quantity = quantities.begin(); quantity != quantities.end(); ++quantity) {
                    const quint8 type = quantity.key();
                    const Series series = c == standardReport
                        ? m_reader.read(type, channel, Reader::kAggregated, a,
                                        Reader::flagAveraging(a))
                        : Reader::seriesOf(table, c,
                                           Reader::column(type, channel, Reader::kAggregated, a));
                    if (series.isEmpty())
                        continue;
                    const double maximum = maximumOf(series);
                    const double minimum = minimumOf(series);
                    // Keeps the value of greater magnitude with its sign. A maximum of 3 with a
                    // minimum of -5 gives -5, because 3 is not above 5; 7 with 2 gives 7. At equal
                    // magnitude the negative value wins.
                    record->setValue(quantity.value(), maximum > -minimum ? maximum : minimum,
                                     channel, a, c);
                }
            }
        }
    }
    m_dataSet.setMeasurementStatistics(std::move(record));
}

void ReportsAdapter::getPowerExtremes()
{
    if (isIeee519())
        return;
    // Keyed by averaging, then by measure type; the inner value names the quantity under which the
    // extreme is stored.
    ExtremesSpecification specification;
    if (m_reader.isMicroinstallation()) {
        // Assigning through the index operator replaces an entry, so the order of these three
        // statements matters: the additional averaging comes last and takes precedence over the
        // fixed ones.
        specification[Reader::kFifteenMinutes] = {{kActivePower15, ReportsDataPower::Power_P}};
        specification[Reader::kTenMinutes] = {{kActivePower, ReportsDataPower::Power_P}};
        // The additional averaging replaces the entry of 10 or 15 minutes when it is one of them.
        specification[m_options.additionalAveraging] = {{kActivePower, ReportsDataPower::Power_P}};
    } else if (m_options.powerExtremes) {
        specification[Reader::kFifteenMinutes] = {
            {kActivePower15, ReportsDataPower::Power_P},
            {kImportActivePower15, ReportsDataPower::Power_Positive_P15min},
            {kExportActivePower15, ReportsDataPower::Power_Negative_P15min},
            {kReactivePower15, ReportsDataPower::Power_Q},
            {kApparentPower15, ReportsDataPower::Power_S},
            {kTangent15, ReportsDataPower::Power_TgPhi}};
    } else {
        return;
    }
    collectExtremes(specification);
}

void ReportsAdapter::getAdditionalPowerExtremes()
{
    if (!m_norm.hasFrequencyInterval() && !m_norm.hasOddHarmonics())
        return;
    ExtremesSpecification specification;
    specification[Reader::kTenMinutes] = {
        {kImportActivePower, ReportsDataPower::Power_Positive_P10min},
        {kExportActivePower, ReportsDataPower::Power_Negative_P10min},
        {kApparentPower, ReportsDataPower::Power_S}};
    collectExtremes(specification);
}

void ReportsAdapter::getTgPhi()
{
    if (isIeee519())
        return;
    if (m_reader.isMicroinstallation()) {
        getTgPhiMicroinstallations();
        return;
    }
    auto record = std::make_unique<ReportsDataTangentPhi>();
    QList<quint8> channels = m_reader.currentChannels();
    channels << Reader::kTotalChannel;
    const auto energyColumn = [](quint8 type, quint8 channel) {
        return Reader::column(type, channel, Reader::kCounted, Reader::kFifteenMinutes);
    };
    // The energy counters of every channel in one pass.
    IReportsGeneralInfo::ColumnTable energies;
    // The tangent from fifteen-minute powers needs no energy counters, so they are not read for
    // it.
    if (!m_options.fifteenMinuteTangent) {
        Reader::Columns columns;
        for (quint8 channel : channels) {
            for (quint8 type : kEnergyTypes)
                columns << energyColumn(type, channel);
        }
        energies = m_reader.readAll(columns, Reader::kFifteenMinutes,
                                    Reader::flagAveraging(Reader::kFifteenMinutes));
    }
    for (quint8 channel : channels) {
        if (m_options.fifteenMinuteTangent) {
            const Series active = m_reader.read(kActivePower15, channel, Reader::kAggregated,
                                                Reader::kFifteenMinutes, Reader::kTenMinutes);
            const Series reactive = m_reader.read(kReactivePower15, channel, Reader::kAggregated,
                                                  Reader::kFifteenMinutes, Reader::kTenMinutes);
            // Takes the ratio of the sums and not the mean of the ratios, so strong intervals
            // weigh more. Reactive powers of 10 and 30 with active powers of 100 and 50 give 40 /
            // 150 = 0.267, where the mean of 0.1 and 0.6 would be 0.35.
            if (!reactive.isEmpty() && !active.isEmpty()) {
                const double tangent =
                    guardedRatio(std::accumulate(reactive.begin(), reactive.end(), 0.0),
                                 std::accumulate(active.begin(), active.end(), 0.0));
                record->setValue(0, standardReport, tangent, channel);
                record->setLimit(0, standardReport, m_norm.tanPhi());
            }
            continue;
        }
        QMap<quint8, double> energy;
        for (quint8 type : kEnergyTypes) {
            const Series series = energies.value(energyColumn(type, channel));
            // The counters run on over the recording, so last minus first reading is the energy of
            // the period: 500 to 620 gives 120. A single reading gives 0. A counter without
            // readings gives NaN, which carries over into its tangents.
            energy[type] = series.isEmpty() ? kNaN : series.last() - series.first();
        }
        const std::array<double, kTangentKinds> tangents = tangentsOf(energy);
        for (int kind = 0; kind < kTangentKinds; ++kind)
            record->setValue(kind, standardReport, tangents[kind], channel);
        // Before that revision the inductive import is held to the norm's tan phi and the
        // capacitive import to 0, while the two export kinds get values without a limit. Later
        // revisions have a limit for each kind.
        if (m_norm.revision() < kFourTangentsRevision) {
            record->setLimit(0, standardReport, m_norm.tanPhi());
            record->setLimit(1, standardReport, 0.0);
        } else {
            for (int kind = 0; kind < kTangentKinds; ++kind) {
                record->setLimit(
                    kind, standardReport,
                    m_norm.tolerances().tangentLimit(tangentLimitIndexes().value(kind)));
            }
        }
    }
    m_dataSet.setPairedValues(std::move(record));
}

void ReportsAdapter::getTgPhiMicroinstallations()
{
    const QList<quint8> channels = m_reader.currentChannelsWithTotal();
    Reader::Columns columns;
    for (quint8 channel : channels) {
        for (quint8 type : kEnergyTypes) {
            columns << Reader::column(type, channel, Reader::kCounted, Reader::kFifteenMinutes);
        }
    }
    const QVector<ReportsPowerZero> classes = m_reader.powerClasses(false);
    // Last minus first would be wrong per class, because the intervals of one class are scattered
    // over the period. The steps between consecutive readings are sorted by class instead and
    // summed below. Readings of 0, 5, 6 and 10 with the middle step in another class give 5 + 4 =
    // 9.
    const IReportsGeneralInfo::ClassTable increments = m_loader.incrementsByPowerClass(
        Reader::kFifteenMinutes, m_options.flaggingMode, columns,
        m_reader.powerZeroLimit(classes, Reader::kFifteenMinutes, true));
    auto record = std::make_unique<ReportsDataTangentPhi>();
    for (ReportsPowerZero c : classes) {
        for (quint8 channel : channels) {
            QMap<quint8, double> energy;
            for (quint8 type : kEnergyTypes) {
                const Series steps = increments.value(c).value(
                    Reader::column(type, channel, Reader::kCounted, Reader::kFifteenMinutes));
                // A class without steps sums to 0, and with both energies at 0 guardedRatio makes
                // its tangent 0.
                energy[type] = std::accumulate(steps.begin(), steps.end(), 0.0);
            }
            const std::array<double, kTangentKinds> tangents = tangentsOf(energy);
            for (int kind = 0; kind < kTangentKinds; ++kind)
                record->setValue(kind, c, tangents[kind], channel);
        }
        // Limits do not depend on the channel, so they are stored once per class after the channel
        // loop, and for all four kinds whatever the norm's revision is.
        for (int kind = 0; kind < kTangentKinds; ++kind) {
            record->setLimit(kind, c,
                             m_norm.tolerances().tangentLimit(tangentLimitIndexes().value(kind)));
        }
    }
    m_dataSet.setPairedValues(std::move(record));
}

void ReportsAdapter::getPowerFactor()
{
    if (!m_norm.hasFrequencyInterval())
        return;
    auto record = std::make_unique<ReportsDataPowerFactor>();
    record->setHasThreshold(true);
    record->setThreshold(m_norm.powerFactor());
    const quint8 channel = installationChannel(m_reader.mainsType());
    const Series active = m_reader.read(kActiveEnergy, channel, Reader::kCounted,
                                        Reader::kTenMinutes, Reader::kTenMinutes);
    const Series apparent = m_reader.read(kApparentEnergy, channel, Reader::kCounted,
                                          Reader::kTenMinutes, Reader::kTenMinutes);
    if (active.isEmpty() || apparent.isEmpty()) {
        record->setHasThreshold(false);
        return;
    }
    // The power factor of the whole period is active over apparent energy, each taken as last
    // minus first reading: 90 over 100 gives 0.9.
    record->setValue((active.last() - active.first()) / (apparent.last() - apparent.first()));
    m_dataSet.setPowerFactor(std::move(record));
}

// ---- Currents ----------------------------------------------------------------------------------

void ReportsAdapter::getMaximumCurrents()
{
    if (m_reader.isMicroinstallation() || isIeee519())
        return;
    auto record = std::make_unique<ReportsDataChannelValues>();
    // The NEC evaluation works on fifteen-minute records, as necCurrents does, so its maximum has
    // to come from the same averaging.
    const quint8 a = m_norm.isNec22087() ? Reader::kFifteenMinutes : Reader::kTenMinutes;
    QList<quint8> channels = m_reader.currentChannels();
    channels << Reader::kTotalChannel;
    // Every channel's currents in one pass; a recording without the total's currents still
    // gives those of the phases.
    Reader::Columns columns;
    for (quint8 channel : channels)
        columns << Reader::column(kCurrent, channel, Reader::kAggregated, a);
    const IReportsGeneralInfo::ColumnTable table = m_reader.readEach(columns, a, a);
    // columns was filled in the order of channels, so the index i names the same channel in both
    // lists. A channel without currents is simply not stored.
    for (int i = 0; i < channels.size(); ++i) {
        const Series series = table.value(columns.at(i));
        if (!series.isEmpty())
            record->setValue(maximumOf(series), channels.at(i));
    }
    m_dataSet.setChannelValues(std::move(record));
}

void ReportsAdapter::getTdd()
{
    const bool ieee = isIeee519();
    if (!m_norm.hasOddHarmonics() && !ieee)
        return;
    const double first = m_loader.loadCurrentFirst();
    const double second = m_loader.loadCurrentSecond();
    // A NaN load current means that it is set automatically. It gives no ratio to choose a limit
    // class by, so the TDD is then not evaluated. The second current matters to IEEE 519 alone.
    if (std::isnan(first) || (ieee && std::isnan(second)))
        return;
    const double isc = m_options.shortCircuitCurrent;
    // The ratio of short-circuit to load current selects the limit class: 10000 A over 400 A gives
    // 25. The first ratio goes with the ten-minute values, the second with the additional
    // averaging.
    const double r1 = isc / first;
    const double r2 = isc / second;
    const double p = requiredPercentage(NormParameters::CurrentHarmonicsPartial);
    const int days = dayCount(m_options.timeRange);
    const auto tddType = [](quint8 channel, bool veryShortTime) {
        return Vtl15::Vtl15CmgValueType(kTdd, channel, Reader::kAggregated,
                                        Vtl15::Vtl15CmgValueType::kNoHarmonicOrder, false,
                                        veryShortTime);
    };
    // Writes one series into a record: its share within 0 to limit and its percentile, for a wire
    // and a day. Values over the whole period go to day 0.
    const auto storeShares = [](ReportsDataCurrentHarmonics& record, const Series& series,
                                double limit, double percentile, int wire, int day) {
        record.setTddValue(shareWithin(series, 0.0, limit), InTolerance, wire, day);
        record.setTddValue(percentileOf(series, percentile), Maximum, wire, day);
    };

    for (quint8 a : {Reader::kTenMinutes, m_options.additionalAveraging}) {
        const bool additional = a == m_options.additionalAveraging;
        if (!ieee && additional)
            continue;
        auto record = std::make_unique<ReportsDataCurrentHarmonics>();
        record->setTddClassesFromNorm(m_norm);
        record->setTddLimitsFromNorm(m_norm);
        if (std::isnan(r1) || (ieee && std::isnan(r2)))
            return;
        record->selectTddLimit(additional ? r2 : r1);
        const double limit = record->tddLimit();
        record->setTddRange(Range(0.0, limit));
        record->setTddValue(p, Time, Vtl15::Wire_None, 0);
        // Per day the limit is doubled and 99 % of the values have to keep it; a limit of 5 %
        // becomes 10 %. These settings replace the range and percentage stored just above.
        if (ieee && additional) {
            record->setDayCount(days);
            record->setTddRange(Range(0.0, 2.0 * limit));
            record->setTddValue(kDailyPercentile, Time, Vtl15::Wire_None, 0);
            // Each day's TDD of every phase in one pass.
            Reader::Columns columns;
            for (quint8 channel : m_reader.currentChannels())
                columns << Reader::Column(tddType(channel, true), Vtl15::Averaging(a), 0);
            for (int day = 0; day < days; ++day) {
                const IReportsGeneralInfo::ColumnTable table =
                    m_reader.readAllInRange(columns, a, dayWindow(m_options.timeRange, day));
                for (quint8 channel : m_reader.currentChannels()) {
                    const int wire = wireOf(channel);
                    if (!record->isPhaseEvaluated(wire, standardReport))
                        continue;
                    const Series series =
                        table.value(Reader::Column(tddType(channel, true), Vtl15::Averaging(a), 0));
                    // An empty day is passed over without changing the phase's state, since other
                    // days may have values.
                    if (series.isEmpty())
                        continue;
                    // The flag is cleared for the day before its values are stored, so days
                    // without values stay distinct from evaluated ones.
                    record->setTddDayFlag(false, wire, kAdditionalPartialKind, day);
                    storeShares(*record, series, 2.0 * limit, kDailyPercentile, wire, day);
                }
            }
        } else {
            for (quint8 channel : m_reader.currentChannels()) {
                const int wire = wireOf(channel);
                if (!record->isPhaseEvaluated(wire, standardReport))
                    continue;
                const Series series =
                    m_reader.readType(tddType(channel, true), a, Reader::flagAveraging(a));
                // Over the whole period, unlike in the branch per day, a phase without TDD is
                // marked as not evaluated.
                if (series.isEmpty()) {
                    record->setPhaseEvaluated(false, wire, standardReport);
                    continue;
                }
                record->setTddDayFlag(false, wire,
                                      additional ? kAdditionalPartialKind : kPartialKind, 0);
                storeShares(*record, series, limit, p, wire, 0);
            }
        }
        if (ieee && !additional) {
            // IEEE 519 has a second check on the ten-minute averaging: 99 % of the values within
            // 1.5 times the limit, so 7.5 % for a limit of 5 %. It needs a percentage and a phase
            // state of its own and therefore a record of its own.
            auto extra = std::make_unique<ReportsDataCurrentHarmonics>();
            extra->setTddClassesFromNorm(m_norm);
            extra->setTddLimitsFromNorm(m_norm);
            extra->selectTddLimit(r2);
            extra->setTddRange(Range(0.0, 1.5 * limit));
            extra->setTddValue(kDailyPercentile, Time, Vtl15::Wire_None, 0);
            for (quint8 channel : m_reader.currentChannels()) {
                const int wire = wireOf(channel);
                if (!extra->isPhaseEvaluated(wire, standardReport))
                    continue;
                const Series series =
                    m_reader.readType(tddType(channel, false), a, Reader::flagAveraging(a));
                if (series.isEmpty()) {
                    extra->setPhaseEvaluated(false, wire, standardReport);
                    continue;
                }
                extra->setTddDayFlag(false, wire, kExtraCheckKind, 0);
                storeShares(*extra, series, 1.5 * limit, kDailyPercentile, wire, 0);
            }
            m_dataSet.setCurrentHarmonics(std::move(extra), kExtraCheckKind);
        }
        m_dataSet.setCurrentHarmonics(std::move(record), additional ? 2 : 0);
    }
}

IReportsGeneralInfo::KeyTable ReportsAdapter::readCurrentHarmonicsLimited(quint8 averaging) const
{
    if (!m_reader.isMicroinstallation())
        return {};
    Reader::Columns columns;
    for (quint8 channel : m_reader.currentChannels()) {
        // The THD type differs from the one that setCurrentThd reads for other norms, and both
        // places have to name the same type for the lookup to succeed.
        columns << Reader::column(kThdIMicroinstallation, channel, Reader::kAggregated, averaging);
        // The fundamental is read too: the harmonic shares are taken of it.
        for (int order = 1; order <= kMicroinstallationLastOrder; ++order) {
            columns << Reader::column(kCurrentHarmonic, channel, Reader::kAggregated, averaging, 1,
                                      order);
        }
    }
    return m_reader.readKeyTable(averaging, columns, m_reader.currentChannels());
}

QVector<ReportsPowerZero> ReportsAdapter::currentHarmonicsPowerClasses() const
{
    if (!m_reader.isMicroinstallation())
        return standardPowerClasses();
    QVector<ReportsPowerZero> classes;
    // Only the classes above and below the power limits are offered, and each only when its row is
    // in use. With both rows off the list is empty and no current harmonics are evaluated.
    for (ReportsPowerZero c : {powerOverZero, powerUnderZero}) {
        if (m_options.microinstallationSettings.isRowUsed(c))
            classes << c;
    }
    return classes;
}

// Fills slots 1 to 24, the orders 2 to 25, for one power class. Maximum holds the percentile as
// measured, while InTolerance holds that value as a percentage of the fundamental and not a share
// of time. No limit ranges are stored.
void ReportsAdapter::setAllCurrentHarmonicsMicroinstallation(
    ReportsDataCurrentHarmonics& record, const IReportsGeneralInfo::KeyTable& table,
    ReportsPowerZero powerClass, quint8 averaging, int partialKind, int weekKind) const
{
    const double p = requiredPercentage(NormParameters::CurrentHarmonicsPartial);
    // The share of a harmonic value in the fundamental of the first interval holding that value;
    // NaN when no interval holds it or the fundamental is missing there.
    const auto shareOfFundamental = [](const Series& harmonic, const Series& fundamental,
                                       double value) {
        // The exact search works because percentileOf returns an element of the series and does
        // not interpolate. The index then names the same interval in the fundamental's series,
        // which relies on both having been read row by row together. A harmonic of 2 A at index 5,
        // with 40 A of fundamental there, gives 5 %.
        const int j = harmonic.indexOf(value);
        if (j < 0 || j >= fundamental.size())
            return kNaN;
        // A fundamental of exactly zero gives a share of 0 and avoids the division.
        return fundamental.at(j) == 0.0 ? 0.0 : value * 100.0 / fundamental.at(j);
    };
    for (quint8 channel : m_reader.currentChannels()) {
        const int wire = wireOf(channel);
        const Series fundamental = Reader::seriesOf(
            table, powerClass,
            Reader::column(kCurrentHarmonic, channel, Reader::kAggregated, averaging, 1, 1));
        for (int slot = 1; slot < kMicroinstallationLastOrder; ++slot) {
            record.setHarmonicValue(p, Time, slot, Vtl15::Wire_None, partialKind, powerClass, 0);
            record.setHarmonicValue(kFullShare, Time, slot, Vtl15::Wire_None, weekKind, powerClass,
                                    0);
            const bool enabled = m_reader.isMicroinstallationChannelEnabled(powerClass, channel);
            // Stored before the test below, so that a phase that is switched off or has no values
            // still has its state in the record.
            record.setPhaseEvaluated(enabled, wire, powerClass);
            const Series series =
                Reader::seriesOf(table, powerClass,
                                 Reader::column(kCurrentHarmonic, channel, Reader::kAggregated,
                                                averaging, 1, slot + 1));
            if (!enabled || series.isEmpty())
                continue;
            const double x = percentileOf(series, p);
            const double y = percentileOf(series, kFullShare);
            record.setHarmonicValue(x, Maximum, slot, wire, partialKind, powerClass, 0);
            record.setHarmonicValue(y, Maximum, slot, wire, weekKind, powerClass, 0);
            record.setHarmonicValue(shareOfFundamental(series, fundamental, x), InTolerance, slot,
                                    wire, partialKind, powerClass, 0);
            record.setHarmonicValue(shareOfFundamental(series, fundamental, y), InTolerance, slot,
                                    wire, weekKind, powerClass, 0);
        }
    }
}

void ReportsAdapter::setCurrentThd(ReportsDataCurrentHarmonics& record,
                                   const IReportsGeneralInfo::KeyTable& table,
                                   ReportsPowerZero powerClass, quint8 averaging, int partialKind,
                                   int weekKind) const
{
    // Under a micro-installation norm the THD comes from the class table, otherwise it is read
    // from the recording with another measure type. Slot 0 takes the THD, as it does for the
    // voltage harmonics.
    const bool micro = m_reader.isMicroinstallation();
    const double p = requiredPercentage(NormParameters::CurrentTHDPartial);
    const Range partial(0.0, upperLimit(NormParameters::CurrentTHDPartial));
    const Range week(0.0, upperLimit(NormParameters::CurrentTHDWeek));
    record.setHarmonicRange(0, partial, partialKind);
    record.setHarmonicRange(0, week, weekKind);
    record.setHarmonicValue(p, Time, 0, Vtl15::Wire_None, partialKind, powerClass, 0);
    record.setHarmonicValue(kFullShare, Time, 0, Vtl15::Wire_None, weekKind, powerClass, 0);
    for (quint8 channel : m_reader.currentChannels()) {
        const int wire = wireOf(channel);
        const Series series = micro
            ? Reader::seriesOf(
                table, powerClass,
                Reader::column(kThdIMicroinstallation, channel, Reader::kAggregated, averaging))
            : m_reader.read(kThdI, channel, Reader::kAggregated, averaging,
                            Reader::flagAveraging(averaging));
        if (series.isEmpty())
            continue;
        const double atP = percentileOf(series, p);
        const double atFull = percentileOf(series, kFullShare);
        record.setHarmonicValue(atP, Maximum, 0, wire, partialKind, powerClass, 0);
        record.setHarmonicValue(atFull, Maximum, 0, wire, weekKind, powerClass, 0);
        // Under a micro-installation norm this field repeats the percentile itself; for other
        // norms it is the share of values within the limit.
        record.setHarmonicValue(micro ? atP : shareWithin(series, partial.lower(), partial.upper()),
                                InTolerance, 0, wire, partialKind, powerClass, 0);
        record.setHarmonicValue(micro ? atFull : shareWithin(series, week.lower(), week.upper()),
                                InTolerance, 0, wire, weekKind, powerClass, 0);
    }
}

// Prepares the record for limits that depend on the short-circuit ratio, and returns false when a
// needed ratio is NaN. setDailyCurrentHarmonics and setCurrentHarmonicOrder read
// harmonicLimitSecond and harmonicLimitFirst back from the record, so this call has to come before
// them.
bool ReportsAdapter::setCurrentHarmonicNormLimits(ReportsDataCurrentHarmonics& record,
                                                  double loadFirst, double loadSecond) const
{
    const bool ieee = isIeee519();
    const double isc = m_options.shortCircuitCurrent;
    record.setShortCircuitCurrent(isc);
    record.setLoadCurrentFirst(loadFirst);
    record.setLoadCurrentSecond(loadSecond);
    const double firstRatio = isc / loadFirst;
    const double secondRatio = isc / loadSecond;
    // The second ratio is tested for IEEE 519 alone, the case in which the limits of the
    // additional averaging are needed.
    if (std::isnan(firstRatio) || (ieee && std::isnan(secondRatio)))
        return false;
    record.setHarmonicLimits(m_norm.hasOddHarmonics(), ieee, m_norm.isIEEE519Above161kV(), m_norm,
                             firstRatio, secondRatio,
                             requiredPercentage(NormParameters::OddHarmonics));
    return true;
}

void ReportsAdapter::setDailyCurrentHarmonics(ReportsDataCurrentHarmonics& record,
                                              ReportsPowerZero powerClass, quint8 averaging,
                                              int lastOrder) const
{
    const int days = dayCount(m_options.timeRange);
    // Per day an order may reach twice its second limit: 4 % becomes 8 %.
    const auto dailyRange = [&record](int slot) {
        return Range(0.0, 2.0 * record.harmonicLimitSecond(slot));
    };
    // Range and required percentage are the same for all days, so they are stored once, before the
    // day loop. The slots 1 to lastOrder - 1 stand for the orders 2 to lastOrder.
    for (int slot = 1; slot < lastOrder; ++slot) {
        record.setHarmonicRange(slot, dailyRange(slot), kAdditionalPartialKind);
        record.setHarmonicValue(kDailyPercentile, Time, slot, Vtl15::Wire_None,
                                kAdditionalPartialKind, powerClass, 0);
    }
    // A pass per day over the orders of every phase: one per order, phase and day made some
    // fifty thousand readers for a year.
    for (int day = 0; day < days; ++day) {
        const IReportsGeneralInfo::ColumnTable table =
            readCurrentHarmonicsStandard(averaging, lastOrder, day);
        for (int slot = 1; slot < lastOrder; ++slot) {
            const Range daily = dailyRange(slot);
            for (quint8 channel : m_reader.currentChannels()) {
                const int wire = wireOf(channel);
                // A phase marked as not evaluated is left out on all days. An empty series, by
                // contrast, skips just this order on this day.
                if (!record.isPhaseEvaluated(wire, powerClass))
                    continue;
                const Series series = table.value(Reader::column(
                    kCurrentHarmonic, channel, Reader::kAggregated, averaging, 1, slot + 1));
                if (series.isEmpty())
                    continue;
                record.setHarmonicDayFlag(false, wire, kAdditionalPartialKind, day);
                record.setHarmonicValue(shareWithin(series, daily.lower(), daily.upper()),
                                        InTolerance, slot, wire, kAdditionalPartialKind, powerClass,
                                        day);
                // The 99 % value of a single day. With three-second values, 28800 a day, 288 of
                // them may lie above the limit.
                record.setHarmonicValue(percentileOf(series, kDailyPercentile), Maximum, slot, wire,
                                        kAdditionalPartialKind, powerClass, day);
            }
        }
    }
}

IReportsGeneralInfo::ColumnTable
ReportsAdapter::readCurrentHarmonicsStandard(quint8 averaging, int lastOrder, int day) const
{
    // Without the THD, unlike the voltage counterpart, because setCurrentThd reads it by itself.
    Reader::Columns columns;
    for (quint8 channel : m_reader.currentChannels()) {
        for (int order = 2; order <= lastOrder; ++order) {
            columns << Reader::column(kCurrentHarmonic, channel, Reader::kAggregated, averaging, 1,
                                      order);
        }
    }
    // A day from 0 on limits the read to that day's window; a negative day takes the whole period.
    if (day >= 0)
        return m_reader.readAllInRange(columns, averaging, dayWindow(m_options.timeRange, day));
    return m_reader.readAll(columns, averaging, Reader::flagAveraging(averaging));
}

void ReportsAdapter::setCurrentHarmonicOrder(ReportsDataCurrentHarmonics& record,
                                             ReportsPowerZero powerClass, quint8 averaging,
                                             int slot, int partialKind, int weekKind,
                                             bool normLimits,
                                             const IReportsGeneralInfo::ColumnTable& standard) const
{
    const bool ieee = isIeee519();
    const int order = slot + 1;
    const double p = requiredPercentage(NormParameters::CurrentHarmonicsPartial);
    // With limits by short-circuit ratio the record has one limit per order, so the partial and
    // the week check share it. Otherwise the norm's table gives a limit for each order and check.
    const auto limitOf = [&](int type) {
        return normLimits ? record.harmonicLimitFirst(slot)
                          : m_norm.tolerances().currentHarmonicLimit(order, type);
    };
    const Range partial(0.0, limitOf(NormParameters::CurrentHarmonicsPartial));
    const Range week(0.0, limitOf(NormParameters::CurrentHarmonicsWeek));
    // The extra check of IEEE 519 allows 1.5 times the limit for 99 % of the values: 4 % becomes 6
    // %. It is computed for any norm but stored for IEEE 519 only.
    const Range extra(0.0, 1.5 * limitOf(NormParameters::CurrentHarmonicsPartial));
    record.setHarmonicRange(slot, partial, partialKind);
    record.setHarmonicRange(slot, week, weekKind);
    record.setHarmonicValue(p, Time, slot, Vtl15::Wire_None, partialKind, powerClass, 0);
    record.setHarmonicValue(kFullShare, Time, slot, Vtl15::Wire_None, weekKind, powerClass, 0);
    if (ieee) {
        record.setHarmonicRange(slot, extra, kExtraCheckKind);
        record.setHarmonicValue(kDailyPercentile, Time, slot, Vtl15::Wire_None, kExtraCheckKind,
                                powerClass, 0);
    }
    for (quint8 channel : m_reader.currentChannels()) {
        const int wire = wireOf(channel);
        if (!record.isPhaseEvaluated(wire, powerClass))
            continue;
        const Series series = standard.value(
            Reader::column(kCurrentHarmonic, channel, Reader::kAggregated, averaging, 1, order));
        // An order the recording lacks stays without values; the phase's other orders count.
        if (series.isEmpty())
            continue;
        // The flag is cleared for the partial kind once the phase has values for an order; the
        // extra check has a flag of its own further down.
        record.setHarmonicDayFlag(false, wire, partialKind, 0);
        record.setHarmonicValue(shareWithin(series, partial.lower(), partial.upper()), InTolerance,
                                slot, wire, partialKind, powerClass, 0);
        record.setHarmonicValue(shareWithin(series, week.lower(), week.upper()), InTolerance, slot,
                                wire, weekKind, powerClass, 0);
        record.setHarmonicValue(percentileOf(series, p), Maximum, slot, wire, partialKind,
                                powerClass, 0);
        record.setHarmonicValue(percentileOf(series, kFullShare), Maximum, slot, wire, weekKind,
                                powerClass, 0);
        // The same ten-minute series is judged a second time against the wider range, so no
        // further read is needed.
        if (ieee) {
            record.setHarmonicDayFlag(false, wire, kExtraCheckKind, 0);
            record.setHarmonicValue(shareWithin(series, extra.lower(), extra.upper()), InTolerance,
                                    slot, wire, kExtraCheckKind, powerClass, 0);
            record.setHarmonicValue(percentileOf(series, kDailyPercentile), Maximum, slot, wire,
                                    kExtraCheckKind, powerClass, 0);
        }
    }
}

// A phase is left out of the evaluation only when the recording holds none of its orders.
void ReportsAdapter::setPhasesWithoutHarmonicsUnevaluated(
    ReportsDataCurrentHarmonics& record, ReportsPowerZero powerClass, quint8 averaging,
    int lastOrder, const IReportsGeneralInfo::ColumnTable& standard) const
{
    for (quint8 channel : m_reader.currentChannels()) {
        bool anyOrder = false;
        // The loop ends at the first order with values, so just a phase that has none is searched
        // to the end.
        for (int order = 2; order <= lastOrder && !anyOrder; ++order) {
            anyOrder = !standard
                            .value(Reader::column(kCurrentHarmonic, channel, Reader::kAggregated,
                                                  averaging, 1, order))
                            .isEmpty();
        }
        if (!anyOrder)
            record.setPhaseEvaluated(false, wireOf(channel), powerClass);
    }
}

void ReportsAdapter::getCurrentHarmonics()
{
    const bool ieee = isIeee519();
    const bool micro = m_reader.isMicroinstallation();
    const bool odd = m_norm.hasOddHarmonics();
    const int days = dayCount(m_options.timeRange);
    const int lastOrder = ieee ? 50 : 40;
    // One record collects both averagings and all classes; the kinds 0 and 1 against 2 and 3 keep
    // the averagings apart.
    auto record = std::make_unique<ReportsDataCurrentHarmonics>();

    for (quint8 averaging : {Reader::kTenMinutes, m_options.additionalAveraging}) {
        const bool additional = averaging == m_options.additionalAveraging;
        if (!micro && !ieee && additional)
            continue;
        // The returns inside these loops leave the data set without the record, even when the
        // ten-minute pass is complete, because the record is stored at the very end.
        if (!m_norm.hasFrequencyInterval() && !micro && !ieee)
            return;
        const double loadFirst = m_loader.loadCurrentFirst();
        const double loadSecond = m_loader.loadCurrentSecond();
        if (std::isnan(loadFirst) || (ieee && std::isnan(loadSecond)))
            return;
        const IReportsGeneralInfo::KeyTable table = readCurrentHarmonicsLimited(averaging);
        IReportsGeneralInfo::ColumnTable standard;
        // Remembers that the read was done. An empty table cannot tell this, since a recording
        // without current harmonics gives one too.
        bool standardRead = false;
        const int partialKind = additional ? kAdditionalPartialKind : kPartialKind;
        const int weekKind = additional ? kAdditionalWeekKind : kWeekKind;

        for (ReportsPowerZero powerClass : currentHarmonicsPowerClasses()) {
            // Norms with odd-harmonics limits and IEEE 519 judge the TDD in getTdd in place of the
            // current THD.
            if (!odd && !ieee)
                setCurrentThd(*record, table, powerClass, averaging, partialKind, weekKind);
            // The micro-installation norm needs neither ratio limits nor the standard table, so
            // its class ends here.
            if (micro) {
                setAllCurrentHarmonicsMicroinstallation(*record, table, powerClass, averaging,
                                                        partialKind, weekKind);
                continue;
            }
            const bool normLimits = odd || ieee;
            // A short-circuit ratio that cannot be taken leaves the report without the record.
            if (normLimits && !setCurrentHarmonicNormLimits(*record, loadFirst, loadSecond))
                return;
            const bool daily = ieee && additional;
            // The number of days is set before setDailyCurrentHarmonics stores values under each
            // day.
            if (daily)
                record->setDayCount(days);
            // Every order of every phase at once, read for the first class that needs them.
            if (!daily && !standardRead) {
                standard = readCurrentHarmonicsStandard(averaging, lastOrder);
                standardRead = true;
            }
            if (daily) {
                setDailyCurrentHarmonics(*record, powerClass, averaging, lastOrder);
                continue;
            }
            for (int slot = 1; slot < lastOrder; ++slot)
                setCurrentHarmonicOrder(*record, powerClass, averaging, slot, partialKind, weekKind,
                                        normLimits, standard);
            // Comes after the order loop: a phase is judged by all its orders together, not by the
            // first one that is missing.
            setPhasesWithoutHarmonicsUnevaluated(*record, powerClass, averaging, lastOrder,
                                                 standard);
        }
    }
    m_dataSet.setCurrentHarmonicsTotal(std::move(record));
}

// A load-study recording keeps its norm record at 15 minutes, its interval flags with it: it has
// no 10-minute record whose flags the currents could be joined to.
ReportsAdapter::Series ReportsAdapter::necCurrents(quint8 channel) const
{
    return m_reader.read(kCurrent, channel, Reader::kAggregated, Reader::kFifteenMinutes,
                         Reader::kFifteenMinutes);
}

void ReportsAdapter::getCurrentsNec22087()
{
    if (!m_norm.isNec22087())
        return;
    auto record = std::make_unique<ReportsDataCurrentSamplesNEC22087>();
    for (quint8 channel : m_reader.currentChannels()) {
        record->setSamples(channel, necCurrents(channel));
    }
    record->setEnoughSamples(record->hasEnoughSamples());
    record->setAveraging(Reader::kFifteenMinutes);
    record->setCircuitRating(m_options.nec22087CircuitRating);
    record->setDeviceCurrent(m_options.nec22087DeviceCurrent);
    record->setTimeChartImage(m_options.nec22087TimeChartImage);
    m_dataSet.setCurrentSamplesNec22087(std::move(record));
}

// ---- Mains signalling --------------------------------------------------------------------------

bool ReportsAdapter::providesControlSignal(int signal) const
{
    // Signal 0 stands for the first control signal and any other number for the second. Without
    // availability data neither is provided.
    return m_availability
        && m_availability->isAvailableOnAnyChannel(signal == 0 ? kControlSignal1 : kControlSignal2,
                                                   Reader::kAggregated);
}

// Interpolates the limit of a signal between the norm's breakpoints on a logarithmic frequency
// axis and holds it between 0 and a tenth of the nominal voltage. Whenever no line can be drawn,
// that tenth is the limit.
CommonRepresentations::ToleranceRange ReportsAdapter::controlSignalLimit(int signal) const
{
    const double cap = kControlSignalCapShare * nominalVoltage();
    const double f = m_generatorData.controlSignalFrequency(signal);
    // Written as a negated comparison so that a NaN frequency takes this way out too, together
    // with zero and negative ones.
    if (!(f > 0.0))
        return Range(0.0, cap);
    // Picks the segment from breakpoint low to low + 1. 750 Hz gives 1, the segment from 500 to
    // 1000 Hz; above 10000 Hz it stays 3. A frequency below 100 Hz uses the line of the first
    // segment, extended downwards.
    int low = 3;
    if (f <= 500.0)
        low = 0;
    else if (f <= 1000.0)
        low = 1;
    else if (f <= 10000.0)
        low = 2;
    const double unom = nominalVoltage();
    const double l0 = m_norm.tolerances().controlSignalLimit(low);
    const double l1 = m_norm.tolerances().controlSignalLimit(low + 1);
    double f0 = 0.0, y0 = 0.0, f1 = 0.0, y1 = 0.0;
    // If either limit is missing, all four coordinates stay 0. Both positions are then 0 as well,
    // the determinant is 0 and the cap is returned.
    if (!std::isnan(l0) && !std::isnan(l1)) {
        f0 = kControlSignalBreakpointsHz[low];
        // The norm gives percent of the nominal voltage: 9 % at 230 V is 20.7 V.
        y0 = l0 * unom / 100.0;
        f1 = kControlSignalBreakpointsHz[low + 1];
        y1 = l1 * unom / 100.0;
    }
    // Places a frequency on the logarithmic axis: cut to whole Hz, scaled and rounded. 1000 Hz has
    // the logarithm 3 and lands at 3 x 4194304 = 12582912. Below 1 Hz the position is 0, which
    // avoids the logarithm of zero.
    const auto position = [](double frequency) {
        const double n = std::trunc(frequency);
        return n >= 1.0 ? std::floor(std::log10(n) * kLogAxisScale + 0.5) : 0.0;
    };
    // The line through both breakpoints, solved in single precision.
    const float x0 = float(position(f0));
    const float x1 = float(position(f1));
    const float determinant = x0 - x1;
    if (determinant == 0.0f)
        return Range(0.0, cap);
    // k is the slope and m the intercept of the line. With 20 V at 1000 Hz and 10 V at 10000 Hz, a
    // signal at 3162 Hz lies halfway on the axis and gets about 15 V.
    const float k = (float(y0) - float(y1)) / determinant;
    const float m = (x0 * float(y1) - x1 * float(y0)) / determinant;
    double limit = double(k * float(position(f)) + m);
    // The cap also applies between breakpoints. The test against 0 matters where a falling line is
    // extended past the last breakpoint.
    if (limit > cap)
        limit = cap;
    if (limit < 0.0)
        limit = 0.0;
    return Range(0.0, limit);
}

void ReportsAdapter::getControlSignal(ReportsDataControlSignal& record, int signal,
                                      quint8 measureType,
                                      const IReportsGeneralInfo::ColumnTable& table) const
{
    if (!providesControlSignal(signal))
        return;
    // Kept because the limits are written before the phases have been looked at; the copy undoes
    // them if a phase turns out to have no values.
    const ReportsDataControlSignal before = record;
    record.setHasData(true);
    const double p = requiredPercentage(NormParameters::ControlSignalsPartial);
    const Range range = controlSignalLimit(signal);
    record.setRange(range);
    record.setRequiredPercentage(p);
    QList<QPair<int, Series>> phases;
    for (quint8 channel : m_reader.voltageChannels()) {
        const Series series = table.value(
            Reader::column(measureType, channel, Reader::kAggregated, Reader::kThreeSeconds));
        // One phase without values voids the whole signal. Results are stored only after all
        // phases have been collected, so no signal is left with some of its phases filled.
        if (series.isEmpty()) {
            record = before;
            record.setHasData(false);
            return;
        }
        phases << qMakePair(wireOf(channel), series);
    }
    for (const auto& phase : phases) {
        record.setValue(InTolerance, phase.first,
                        shareWithin(phase.second, range.lower(), range.upper()));
        record.setValue(Maximum, phase.first, percentileOf(phase.second, p));
    }
    record.setFrequency(m_generatorData.controlSignalFrequency(signal));
}

void ReportsAdapter::getControlSignals()
{
    if (isIeee519())
        return;
    auto record = std::make_unique<ReportsDataControlSignalsAll>();
    ReportsDataControlSignal working[2];
    working[0].setHasData(false);
    working[1].setHasData(false);
    // The option has to be on, and in addition either a signal is provided or the norm has the
    // check.
    const bool available = m_generatorData.controlSignalOption()
        && (providesControlSignal(0) || providesControlSignal(1)
            || isAvailable(NormParameters::ControlSignalsPartial));
    record->setAvailable(available);
    if (available) {
        // The flag column leads the list because the loader expects the flags in front of the
        // values.
        Reader::Columns columns{Reader::flagColumn(Reader::kTenMinutes)};
        const quint8 types[2] = {kControlSignal1, kControlSignal2};
        for (int signal = 0; signal < 2; ++signal) {
            if (!providesControlSignal(signal))
                continue;
            for (quint8 channel : m_reader.voltageChannels()) {
                columns << Reader::column(types[signal], channel, Reader::kAggregated,
                                          Reader::kThreeSeconds);
            }
        }
        IReportsGeneralInfo::ColumnTable table;
        // A size of 1 means that no signal added a column, so there is nothing to read and the
        // table stays empty.
        if (columns.size() > 1)
            table = m_loader.columnValues(columns, Reader::kThreeSeconds, m_options.flaggingMode);
        for (int signal = 0; signal < 2; ++signal)
            getControlSignal(working[signal], signal, types[signal], table);
        // Narrows the first answer: a norm that has the check, or a signal the analyzer provides,
        // is not enough when no complete values were found.
        record->setAvailable(working[0].hasData() || working[1].hasData());
    }
    record->setSignal(working[0], 0);
    record->setSignal(working[1], 1);
    m_dataSet.setControlSignals(std::move(record));
}

// ---- Micro-installation characteristic ---------------------------------------------------------

void ReportsAdapter::getAdditionalDataForMicroinstallation()
{
    if (!m_reader.isMicroinstallation())
        return;
    const ReportsMicroinstallationSettings& settings = m_options.microinstallationSettings;
    auto data = std::make_unique<ReportsMicroinstallationData>(settings);
    // With the row switched off the data is stored all the same, holding the settings but no
    // characteristic points.
    if (settings.isRowUsed(powerUnderZero)) {
        const ReportsPowerZeroLimit limit({powerUnderZero}, settings.insensitivityThreshold(),
                                          m_reader.powerTypes(Reader::kTenMinutes, true));
        // Passed on as the limit for the power column: rows whose power is not below it are left
        // out of the interpolation, so the points describe the class below zero alone.
        const double powerLimit = limit.lowerLimit();
        const double unom = nominalVoltage();
        const auto& groups = microinstallationGroups();
        for (auto group = groups.begin(); group != groups.end(); ++group) {
            const quint8 channel = group.key();
            // A single-phase installation is judged by the voltage of its own phase, a three-phase
            // one by the polyphase voltage, which is the same for all four groups.
            const Vtl15::Vtl15CmgValueType voltage = settings.isSinglePhase()
                ? valueType(kPhaseVoltage, group.value(), Reader::kAggregated)
                : valueType(kPolyphaseVoltage, Reader::kTotalChannel, Reader::kAggregated);
            const Vtl15::Vtl15CmgValueType power =
                valueType(kActivePower, channel, Reader::kAggregated);
            const Vtl15::Vtl15CmgValueType cosPhi =
                valueType(kCosPhi, channel, Reader::kAggregated);
            const bool enabled =
                settings.isChannelEnabled(powerUnderZero, Vtl15::MeasureChannel(channel));
            for (int point : {1, 0}) {
                // Point 1 lies at 106 % and point 0 at 94 % of the nominal voltage: 243.8 V and
                // 216.2 V at 230 V.
                const double target = unom * (point == 1 ? kHighVoltageShare : kLowVoltageShare);
                // The power appears twice in this call, as the value wanted and as the value
                // tested against powerLimit. The next call asks for cos phi at the same voltage
                // and keeps the same power test, so both results describe the same operating
                // state.
                const Series powers =
                    m_loader.interpolatedValue(m_options.flaggingMode, 0, Reader::kTenMinutes,
                                               power, power, powerLimit, voltage, target);
                const Series cosines =
                    m_loader.interpolatedValue(m_options.flaggingMode, 0, Reader::kTenMinutes,
                                               cosPhi, power, powerLimit, voltage, target);
                if (enabled && !powers.isEmpty()) {
                    // Several rows may match the target voltage exactly. The upper point then
                    // takes the greatest power and the lower point the smallest.
                    const double s = point == 1 ? maximumOf(powers) : minimumOf(powers);
                    // The sign is dropped, so the result is a magnitude in percent of the inverter
                    // power: -3000 W with an inverter of 5000 W gives 60.
                    data->setCharacteristicPercent(std::abs(s / settings.inverterPower()) * 100.0,
                                                   point, channel);
                }
                if (enabled && !cosines.isEmpty()) {
                    data->setCharacteristicValue(
                        point == 1 ? maximumOf(cosines) : minimumOf(cosines), point, channel);
                }
            }
        }
    }
    m_dataSet.setMicroinstallationData(std::move(data));
}

} // namespace Reports
