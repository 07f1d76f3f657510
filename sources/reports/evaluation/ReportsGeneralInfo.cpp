/*
 * Collects the general figures of a norm report: sample counts, excluded samples, event limits and
 * nominal voltages. The constructor does all the work, querying the loader and storing each result
 * in m_info. A fixed table picks the measure types that stand for an averaging, the availability
 * data narrows them to columns the recording can offer, and the loader counts their rows. For
 * micro-installation norms the counts are then split by power class and wire. Generator data and
 * availability may be null: without the first the nominal values stay unset, without the second no
 * column qualifies and nothing is counted.
 */
#include "ReportsGeneralInfo.h"

#include "MainsChannels.h"
#include "NormData.h"
#include "ReportsDataLimits.h"
#include "ReportsDataNominalValues.h"
#include "ReportsGeneratorData.h"
#include "ReportsMeasureAvailability.h"
#include "ReportsPowerZeroLimit.h"
#include "Vtl15Averaging.h"
#include "Vtl15CmgMap.h"
#include "Vtl15MeasureType.h"
#include "Vtl15Wire.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <limits>
#include <vector>

namespace Reports {
namespace {

// Upper bound, compared by averaging code, up to which the power split also stores frequency
// counts per power class.
constexpr quint8 kLastFastAveraging = Vtl15::Averaging_30s;
// The two value codes of the counted columns. Most types are counted by kAveraged; the 10 s
// frequency and the 120 min Plt rows use kInstant.
constexpr int kAveraged = 130;
constexpr int kInstant = 131;
constexpr double kSqrt3 = 1.7320508075688772;

// The averagings counted for the standard report.
constexpr quint8 kCountedAveragings[] = {Vtl15::Averaging_3s, Vtl15::Averaging_10s,
                                         Vtl15::Averaging_10min, Vtl15::Averaging_15min,
                                         Vtl15::Averaging_120min};
// The channels tried for every counted measure type.
constexpr quint8 kCountedChannels[] = {14, 7, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 254};
// The channels of the active power columns of the power split.
constexpr quint8 kPowerChannels[] = {7, 8, 9, 14};
// The wires that get a count of their own in the power split. Wire_N also collects the channels
// that name no phase, see wireOfChannel.
constexpr Vtl15::Wire kSplitWires[] = {Vtl15::Wire_L1, Vtl15::Wire_L2, Vtl15::Wire_L3,
                                       Vtl15::Wire_N};

// Measure types counted together, all with the same value code. An empty list means that nothing
// is counted at the averaging.
struct CountedTypes
{
    std::vector<quint8> measureTypes;
    int valueCode;
};

// When a row of the counted types applies: always, for the per-phase counts, for IEEE 519.
enum class RowCase {
    Always,
    PerPhase,
    Ieee519
};

struct CountedRow
{
    quint8 averaging;
    RowCase when;
    CountedTypes types;
};

// The measure types counted at an averaging; the first row of the averaging that applies holds.
const std::vector<CountedRow>& countedRows()
{
    using namespace Vtl15;
    // The order matters, because the search stops at the first row that applies: a conditional row
    // has to stand before the Always row of its averaging, or it would never be reached. The 1 s,
    // 5 s and 30 s rows are used only when the additional averaging of the power split asks for
    // them.
    static const std::vector<CountedRow> rows = {
        {Averaging_1s, RowCase::Always, {{MTPowerP}, kAveraged}},
        {Averaging_5s, RowCase::Always, {{MTPowerP}, kAveraged}},
        {Averaging_30s, RowCase::Always, {{MTPowerP}, kAveraged}},
        {Averaging_3s, RowCase::Ieee519, {{MTVoltageHarmonics}, kAveraged}},
        {Averaging_3s, RowCase::Always, {{MTVoltageUR1_3Sec, MTVoltageUR2_3Sec}, kAveraged}},
        {Averaging_10s, RowCase::PerPhase, {{MTPowerP}, kAveraged}},
        {Averaging_10s, RowCase::Always, {{MTVoltageFreq10Sec}, kInstant}},
        {Averaging_10min, RowCase::PerPhase, {{MTPowerP}, kAveraged}},
        {Averaging_10min, RowCase::Ieee519, {{MTVoltageHarmonics}, kAveraged}},
        {Averaging_10min,
         RowCase::Always,
         {{MTVoltage, MTPositivePowerP10Min, MTNegativePowerP10Min}, kAveraged}},
        {Averaging_15min, RowCase::PerPhase, {{MTPowerP15Min}, kAveraged}},
        {Averaging_15min,
         RowCase::Always,
         {{MTCurrent, MTPowerP15Min, MTPowerS15Min, MTPowerQ15Min, MTPowerTanPhi15Min,
           MTPositivePowerP15Min, MTNegativePowerP15Min, MTEnergyPPositive15min,
           MTEnergyPNegative15min, MTEnergyOLPositive15min, MTEnergyOCNegative15min,
           MTEnergyOLNegative15min, MTEnergyOCPositive15min},
          kAveraged}},
        {Averaging_120min, RowCase::Always, {{MTVoltagePlt}, kInstant}},
    };
    return rows;
}

CountedTypes countedTypesOf(quint8 averaging, bool perPhase, bool ieee519)
{
    for (const CountedRow& row : countedRows()) {
        if (row.averaging != averaging)
            continue;
        // At 10 s, for example, a per-phase request takes MTPowerP, while any other request passes
        // over that row and takes MTVoltageFreq10Sec.
        if (row.when == RowCase::Always || (row.when == RowCase::PerPhase && perPhase)
            || (row.when == RowCase::Ieee519 && ieee519))
            return row.types;
    }
    // An averaging without an applicable row yields no types, which the callers treat as nothing
    // to count.
    return {{}, kAveraged};
}

// How the two nominal voltages of a mains type are formed.
enum class NominalRule {
    PhaseOnly,
    SplitPhase,
    WithNeutral,
    WithoutNeutral
};

// Maps the mains type code to its voltage rule. A code missing here leaves both nominal voltages
// NaN, so a new mains type needs an entry.
const Vtl15::Vtl15CmgMap<quint8, NominalRule>& nominalRules()
{
    static const Vtl15::Vtl15CmgMap<quint8, NominalRule> rules =
        Vtl15::Vtl15CmgMap<quint8, NominalRule>()
        << qMakePair(quint8(1), NominalRule::PhaseOnly)
        << qMakePair(quint8(14), NominalRule::PhaseOnly)
        << qMakePair(quint8(2), NominalRule::SplitPhase)
        << qMakePair(quint8(3), NominalRule::WithNeutral)
        << qMakePair(quint8(8), NominalRule::WithNeutral)
        << qMakePair(quint8(10), NominalRule::WithNeutral)
        << qMakePair(quint8(16), NominalRule::WithNeutral)
        << qMakePair(quint8(4), NominalRule::WithoutNeutral)
        << qMakePair(quint8(5), NominalRule::WithoutNeutral)
        << qMakePair(quint8(6), NominalRule::WithoutNeutral)
        << qMakePair(quint8(7), NominalRule::WithoutNeutral)
        << qMakePair(quint8(9), NominalRule::WithoutNeutral)
        << qMakePair(quint8(11), NominalRule::WithoutNeutral)
        << qMakePair(quint8(12), NominalRule::WithoutNeutral)
        << qMakePair(quint8(15), NominalRule::WithoutNeutral);
    return rules;
}

// The wire a channel's phase names; the channels of no phase count as N.
Vtl15::Wire wireOfChannel(quint8 channel)
{
    // Folding Wire_None into N makes every channel belong to one of the wires that are counted, so
    // no column drops out of the split.
    const Vtl15::Wire wire = channelWire(channel);
    return wire == Vtl15::Wire_None ? Vtl15::Wire_N : wire;
}

// The mean count of the counted types on the wire (integer division, at least one divisor).
int averageCountForWire(const IReportsGeneralInfo::ColumnTable& values,
                        const IReportsGeneralInfo::Columns& counted, Vtl15::Wire wire)
{
    // Columns of 100 and 101 values on one wire give 201 / 2 = 100. A column absent from the table
    // adds no values but still raises the divisor, and a wire without columns gives 0 / 1 = 0.
    int sum = 0;
    int number = 0;
    for (const IReportsGeneralInfo::Column& column : counted) {
        if (wireOfChannel(column.valueType().channel()) != wire)
            continue;
        sum += values.value(column).size();
        ++number;
    }
    return sum / std::max(number, 1);
}

} // namespace

ReportsGeneralInfo::ReportsGeneralInfo(const IReportsGeneralInfo& loader, qint64 timeShiftNs,
                                       const Vtl15::Vtl15CmtDateTimeRange& timeRange,
                                       const Norms::NormData& norm,
                                       const ReportsGeneratorData* generatorData,
                                       const ReportsMeasureAvailability* availability,
                                       int flaggingMode, quint8 additionalAveraging,
                                       double powerThreshold)
    : m_loader(loader)
    , m_generatorData(generatorData)
    , m_availability(availability)
    , m_flaggingMode(flaggingMode)
    , m_powerThreshold(powerThreshold)
{
    m_info.setTimeShift(timeShiftNs);
    // A range object never has its end before its start: its constructor already logged and
    // replaced such a range by the instant at its end.
    m_info.setTimeRange(timeRange);
    // Set before the first count, since countValueTypes reads it to choose the harmonics rows at 3
    // s and 10 min.
    m_ieee519 = norm.isIEEE519();
    const bool nec22087 = norm.isNec22087();
    const bool microinstallations = norm.isMicroinstallations();

    // Also needed before the first count: maxSamplesCount hands it to the loader as the averaging
    // of the flags, whatever averaging is being counted.
    m_mainAveraging = nec22087 ? Vtl15::Averaging_15min : Vtl15::Averaging_10min;
    // The 10 min rows that remain under the report's flagging mode. The loop below counts the same
    // columns with mode 0, and the difference is the number of excluded samples: 1008 counted and
    // 1000 kept give 8.
    const int flagged = maxSamplesCount(m_flaggingMode, Vtl15::Averaging_10min);
    int all = 0;
    // Each pass also stores its count in m_info through maxSamplesCount. Averaging_10min has to
    // stay in the list, or all would remain 0 and the excluded count would turn negative.
    for (quint8 averaging : kCountedAveragings) {
        const int n = maxSamplesCount(0, averaging);
        if (averaging == Vtl15::Averaging_10min)
            all = n;
        if (averaging == Vtl15::Averaging_10s)
            m_info.setFrequencySamplesCount(n, standardReport);
    }
    m_info.setExcludedSamplesCount(all - flagged, Vtl15::Wire_None, standardReport);

    // Runs after the plain counts because each split also writes the overall count of its
    // averaging, under the same key that maxSamplesCount uses. The 15 min split takes its flags
    // from the 10 min averaging.
    if (microinstallations) {
        storePowerSplitCounts(additionalAveraging, additionalAveraging);
        storePowerSplitCounts(Vtl15::Averaging_10min, Vtl15::Averaging_10min);
        storePowerSplitCounts(Vtl15::Averaging_15min, Vtl15::Averaging_10min);
    }

    ReportsDataLimits limits;
    const Norms::NormEventsData& events = norm.events();
    limits.setValue(ReportsDataLimits::Limit_Swells,
                    events.threshold(Norms::NormEventsData::EventType_Swell));
    limits.setValue(ReportsDataLimits::Limit_Dips,
                    events.threshold(Norms::NormEventsData::EventType_Dip));
    limits.setValue(ReportsDataLimits::Limit_Interruptions,
                    events.threshold(Norms::NormEventsData::EventType_Interruption));
    limits.setValue(ReportsDataLimits::Limit_ShortLong, events.interruptionThreshold());
    m_info.setLimits(limits);

    storeNominalValues();
    // 255 stands in for the averaging code when there is no generator data.
    m_info.setAveraging(m_generatorData ? m_generatorData->averagingCode(1) : 255);
    if (m_generatorData)
        m_info.setMainsType(m_generatorData->mainsType());
    if (m_availability)
        m_info.setCharacteristicsCode(m_availability->fields().analyzerType);
}

void ReportsGeneralInfo::storeNominalValues()
{
    if (m_generatorData)
        m_info.setNominalValues(nominalValuesOf(*m_generatorData));
}

// Forms the phase and phase-to-phase voltages by the rule of the mains type. A voltage that the
// mains type does not have stays NaN, so it cannot be mistaken for a nominal value of 0.
ReportsDataNominalValues ReportsGeneralInfo::nominalValuesOf(const ReportsGeneratorData& data)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    ReportsDataNominalValues values;
    values.setValue(ReportsDataNominalValues::Frequency, data.nominalFrequency());
    const double phase = data.nominalVoltage(true);
    const double phaseToPhase = data.nominalVoltage(false);
    // With a transducer only nominalVoltage(true) is used. With a neutral it is the phase voltage
    // and is multiplied by the root of 3, so 230 V gives about 398.4 V; without a neutral it is
    // taken as the phase-to-phase voltage unchanged.
    const bool overridden = data.transducerUsed();
    double u = kNaN;
    double uu = kNaN;
    const auto rule = nominalRules().constFind(data.mainsType());
    if (rule != nominalRules().constEnd()) {
        switch (*rule) {
        case NominalRule::PhaseOnly: u = phase; break;
        // Two phase voltages in series: 120 V gives 240 V between the phases.
        case NominalRule::SplitPhase:
            u = phase;
            uu = 2.0 * phase;
            break;
        case NominalRule::WithNeutral:
            u = phase;
            uu = overridden ? phase * kSqrt3 : phaseToPhase;
            break;
        case NominalRule::WithoutNeutral: uu = overridden ? phase : phaseToPhase; break;
        }
    }
    values.setValue(ReportsDataNominalValues::VoltagePhase, u);
    values.setValue(ReportsDataNominalValues::VoltagePhase2Phase, uu);
    return values;
}

// Decides whether a column may be counted: it is recorded, or it is available and required by the
// norm or by the micro-installation rules. Voltage on channel 8 is refused even if recorded.
bool ReportsGeneralInfo::isMeasured(quint8 measureType, quint8 channel, int valueCode) const
{
    if (!m_availability || (measureType == Vtl15::MTVoltage && channel == 8))
        return false;
    return m_availability->isRecorded(measureType, channel, valueCode, 1)
        || m_availability->isAvailableAndNormRequired(measureType, channel, valueCode)
        || m_availability->isAvailableAndMicroinstallationRequired(measureType, channel, valueCode);
}

// Builds the columns to count by trying every counted channel for each type of the table row and
// keeping the measured ones. The result can be empty, so callers check it before querying the
// loader.
ReportsGeneralInfo::Columns ReportsGeneralInfo::countValueTypes(quint8 averaging,
                                                                bool perPhase) const
{
    const CountedTypes row = countedTypesOf(averaging, perPhase, m_ieee519);
    Columns types;
    for (quint8 measureType : row.measureTypes) {
        for (quint8 channel : kCountedChannels) {
            if (!isMeasured(measureType, channel, row.valueCode))
                continue;
            // Harmonics are counted by order 1 alone, which represents the whole spectrum; the
            // other types carry no order.
            const int order = measureType == Vtl15::MTVoltageHarmonics ? 1 : 0;
            types << IReportsGeneralInfo::Column(
                Vtl15::Vtl15CmgValueType(measureType, channel, row.valueCode, order),
                Vtl15::Averaging(averaging), 0);
        }
    }
    return types;
}

// The active power columns by which rows are sorted into power classes. The 15 min averaging has a
// measure type of its own, the others share MTPowerP.
ReportsGeneralInfo::Columns ReportsGeneralInfo::powerValueTypes(quint8 averaging) const
{
    const quint8 measureType =
        averaging == Vtl15::Averaging_15min ? Vtl15::MTPowerP15Min : Vtl15::MTPowerP;
    Columns types;
    for (quint8 channel : kPowerChannels) {
        if (isMeasured(measureType, channel, kAveraged))
            types << IReportsGeneralInfo::Column(
                Vtl15::Vtl15CmgValueType(measureType, channel, kAveraged),
                Vtl15::Averaging(averaging), Vtl15::Vtl15CmgValueTypeWithUnit::kDefaultUnit);
    }
    return types;
}

// Returns the highest row count among the counted columns, so a column with gaps does not lower
// the result: 1000, 1008 and 990 give 1008. Without columns it returns 0 and stores nothing.
int ReportsGeneralInfo::maxSamplesCount(int flaggingMode, quint8 averaging)
{
    const Columns types = countValueTypes(averaging, false);
    if (types.isEmpty())
        return 0;
    const IReportsGeneralInfo::CountTable counts =
        m_loader.valueCounts(averaging, flaggingMode, types, m_mainAveraging);
    int n = 0;
    for (int count : counts)
        n = std::max(n, count);
    // Only the count with mode 0 is stored as the sample count; a count under another flagging
    // mode serves the caller's subtraction and must not replace it.
    if (flaggingMode == 0)
        m_info.setSamplesCount(n, averaging, Vtl15::Wire_None, standardReport);
    return n;
}

// Counts the samples per power class and wire at one averaging, reading the flags at
// flagAveraging. Without counted columns or without a power column there is nothing to split, and
// m_info is left as it was.
void ReportsGeneralInfo::storePowerSplitCounts(quint8 countedAveraging, quint8 flagAveraging)
{
    const Columns counted = countValueTypes(countedAveraging, true);
    const Columns power = powerValueTypes(countedAveraging);
    if (counted.isEmpty() || power.isEmpty())
        return;
    const IReportsGeneralInfo::Column flags(Vtl15::Vtl15CmgValueType(Vtl15::MTTimeFlags, 254, 254),
                                            Vtl15::Averaging(flagAveraging), 0);
    // The flags column leads the query, but the averages below run over counted alone, so it never
    // enters a wire's count.
    const Columns query = Columns{flags} + counted;
    const ReportsPowerZeroLimit limit(splitPowerClassesWithExcluded(), m_powerThreshold, power);
    const IReportsGeneralInfo::KeyTable byClass =
        m_loader.columnValuesByPowerKey(countedAveraging, 0, query, power, limit);
    // The second reading, under the report's flagging mode, is made for 10 min only, as excluded
    // samples are stored for that averaging alone. An empty table elsewhere skips the subtraction
    // below.
    const IReportsGeneralInfo::KeyTable flaggedByClass = countedAveraging == Vtl15::Averaging_10min
        ? m_loader.columnValuesByPowerKey(Vtl15::Averaging_10min, m_flaggingMode, query, power,
                                          limit)
        : IReportsGeneralInfo::KeyTable();
    // The frequency values are always the 10 s ones, while the power that classifies them is read
    // at the counted averaging.
    if (countedAveraging <= kLastFastAveraging) {
        const IReportsGeneralInfo::ClassTable classes = m_loader.valuesByPowerClass(
            m_flaggingMode, countValueTypes(Vtl15::Averaging_10s, false), limit);
        for (ReportsPowerZero powerClass : splitPowerClassesWithExcluded()) {
            int n = 0;
            for (const IReportsGeneralInfo::ValueVector& values : classes.value(powerClass))
                n += values.size();
            m_info.setFrequencySamplesCount(n, powerClass);
        }
    }
    QMap<Vtl15::Wire, int> totals;
    for (ReportsPowerZero powerClass : splitPowerClassesWithExcluded()) {
        const int slot = powerZeroIndex(powerClass);
        if (!byClass.isEmpty()) {
            for (Vtl15::Wire wire : kSplitWires) {
                // A class without rows looks up as an empty table and so gives 0 for every wire.
                const int n = averageCountForWire(byClass.value(slot), counted, wire);
                m_info.setSamplesCount(n, countedAveraging, wire, powerClass);
                totals[wire] += n;
            }
        }
        if (!flaggedByClass.isEmpty()) {
            for (Vtl15::Wire wire : kSplitWires) {
                const int kept = averageCountForWire(flaggedByClass.value(slot), counted, wire);
                // Subtracts from the count stored a few lines above for the same wire and class,
                // so the sample counts must be written first. With 600 stored and 590 kept, 10 are
                // excluded.
                m_info.setExcludedSamplesCount(
                    m_info.samplesCount(Vtl15::Averaging_10min, wire, powerClass) - kept, wire,
                    powerClass);
            }
        }
    }
    // The overall count is that of the fullest wire, summed over the power classes: 600 + 400 on
    // L1 and 590 + 400 on L2 give 1000. Adding the wires together would count the same intervals
    // several times.
    int largest = 0;
    for (int total : totals)
        largest = std::max(largest, total);
    m_info.setSamplesCount(largest, countedAveraging, Vtl15::Wire_None, standardReport);
}

} // namespace Reports
