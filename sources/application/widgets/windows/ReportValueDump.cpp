/*
 * Writes the value texts of a norm report builder as plain text, one line per builder call in the
 * form key(arguments) value, with blank lines between groups. text() empties the shared m_text and
 * runs the section writers in a fixed order. They loop over the name tables and subset lists
 * below, putting the names into the line's key and passing the matching integers to the builder,
 * and append through line() and blank(). An exception in such a call costs only that line's value,
 * so which lines appear depends on the tables and, for event intervals, on the data set.
 */
#include "ReportValueDump.h"

#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataAdditional.h"
#include "ReportsDataPower.h"
#include "ReportsDataSet.h"
#include "ReportsMicroinstallationData.h"
#include "ReportsNorm.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QTextStream>

#include <exception>

namespace Vtl15 {

namespace {

using Names = Vtl15CmgMap<int, QString>;
using Reports::ReportsDataAdditional;

// The loops include this order and start at 0, so each combination of the other arguments gets 51
// lines.
constexpr int kHighestHarmonicOrder = 50;
// The key of "standardReport" in powerSubsetNames. The TDD values are read for this subset alone
// and their keys do not name it.
constexpr int kStandardReportSubset = 3;
// Left out of kPowerSubsets, so the ordinary loops do not reach it. The lines about excluded data
// name it themselves.
constexpr int kExcludedSubset = 4;
// Has no entry in eventTypeNames, so the loops over event types skip it. It is passed together
// with kExcludedSubset for the excluded multiplicities.
constexpr int kExcludedEventType = 5;
// The event type whose duration intervals writeControlSignals lists at its end.
constexpr int kInterruptEventType = 4;
constexpr int kWholeSystem = 0;
constexpr int kTddKey = 0;
constexpr int kHarmonicsVariant = 0;
// The day of the daily evaluation that every other value reads.
constexpr int kPlainPeriod = 0;
// The checks of a norm: the share of the time it asks for and the whole time, in the main
// averaging pass and in the pass of the additional averaging. The harmonics records are kept
// per check.
constexpr int kBandPartial = 0;
// Equal in number to the "Full" entry of partNames, as kBandPartial is to "Partial". The harmonics
// limits pass the band to the builder but take the label from partNames, so the two numberings
// have to stay in step.
constexpr int kBandWeek = 1;
constexpr int kBandAdditionalWeek = 3;
constexpr int kCharacteristicDecimals = 2;
// The same code that averagingNames shows as A15min.
constexpr int kPowerAveraging = 14;
// Significant digits, not decimals: 1234.5678 is written as 1234.57 and 1234567 as 1.23457e+06.
constexpr int kNumberDigits = 6;
// The lines of the event bounds also show this number as a literal "0" among their arguments, so a
// change here needs the same change there.
constexpr int kBoundDecimals = 0;

// The power subsets in the order the dump writes them, the excluded subset only where asked.
const QList<int> kPowerSubsets = {3, 0, 1, 2};
// Used for the counts of rapid voltage changes only. The voltage and duration lines of those
// changes keep to the four subsets above.
const QList<int> kPowerSubsetsWithExcluded = {3, 0, 1, 2, 4};
// True comes first, so among the event bounds the lower bound of an interval stands before its
// upper one.
const QList<bool> kFlags = {true, false};

// Like the tables after it, this one is built on the first call and then handed out by reference.
// The loops depend on that: they take cbegin() and cend() from separate calls, and two iterators
// can be compared only when they belong to the same container. This table itself is not looped
// over but looked up through ps().
const Names& powerSubsetNames()
{
    static const Names table = Names() << qMakePair(0, QStringLiteral("powerOverZero"))
                                       << qMakePair(1, QStringLiteral("powerEqualsZero"))
                                       << qMakePair(2, QStringLiteral("powerUnderZero"))
                                       << qMakePair(3, QStringLiteral("standardReport"))
                                       << qMakePair(4, QStringLiteral("excluded"));
    return table;
}

// The keys are the part argument of the frequency and voltage calls. Lines that exist for one part
// only take their label by value(0) or value(1).
const Names& partNames()
{
    static const Names table = Names()
        << qMakePair(0, QStringLiteral("Partial")) << qMakePair(1, QStringLiteral("Full"));
    return table;
}

const Names& toleranceKindNames()
{
    static const Names table = Names()
        << qMakePair(0, QStringLiteral("InTolerance")) << qMakePair(1, QStringLiteral("Maximum"))
        << qMakePair(2, QStringLiteral("Minimum")) << qMakePair(3, QStringLiteral("Time"));
    return table;
}

// The keys are single bits, with 0 for no wire, so they run 0, 1, 2, 4 up to 64. Counting from 0
// to 7 would pass wrong wires and miss others; loops have to go through the table. Its eight
// entries multiply the length of each list by wire.
const Names& wireNames()
{
    static const Names table = Names()
        << qMakePair(0, QStringLiteral("Wire_None")) << qMakePair(1, QStringLiteral("Wire_L1"))
        << qMakePair(2, QStringLiteral("Wire_L2")) << qMakePair(4, QStringLiteral("Wire_L3"))
        << qMakePair(8, QStringLiteral("Wire_N")) << qMakePair(16, QStringLiteral("Wire_PE"))
        << qMakePair(32, QStringLiteral("Wire_DC")) << qMakePair(64, QStringLiteral("Wire_AC"));
    return table;
}

// Twenty entries whose keys have a gap between 17 and 254. The lists by channel write a line for
// each of them, whether or not the evaluation has a value there. Keys 7, 8, 9 and 14 are those
// kCharacteristicGroups lets through.
const Names& channelNames()
{
    static const Names table = Names() << qMakePair(0, QStringLiteral("MeasureChannel_L1N"))
                                       << qMakePair(1, QStringLiteral("MeasureChannel_L2N"))
                                       << qMakePair(2, QStringLiteral("MeasureChannel_L3N"))
                                       << qMakePair(3, QStringLiteral("MeasureChannel_NPE"))
                                       << qMakePair(4, QStringLiteral("MeasureChannel_L1L2"))
                                       << qMakePair(5, QStringLiteral("MeasureChannel_L2L3"))
                                       << qMakePair(6, QStringLiteral("MeasureChannel_L3L1"))
                                       << qMakePair(7, QStringLiteral("MeasureChannel_L1"))
                                       << qMakePair(8, QStringLiteral("MeasureChannel_L2"))
                                       << qMakePair(9, QStringLiteral("MeasureChannel_L3"))
                                       << qMakePair(10, QStringLiteral("MeasureChannel_N"))
                                       << qMakePair(11, QStringLiteral("MeasureChannel_L1PE"))
                                       << qMakePair(12, QStringLiteral("MeasureChannel_L2PE"))
                                       << qMakePair(13, QStringLiteral("MeasureChannel_L3PE"))
                                       << qMakePair(14, QStringLiteral("MeasureChannel_Total"))
                                       << qMakePair(15, QStringLiteral("MeasureChannel_ACDC"))
                                       << qMakePair(16, QStringLiteral("MeasureChannel_DC"))
                                       << qMakePair(17, QStringLiteral("MeasureChannel_AC"))
                                       << qMakePair(254, QStringLiteral("MeasureChannel_Any"))
                                       << qMakePair(255, QStringLiteral("MeasureChannel_Unknown"));
    return table;
}

const Names& nominalKindNames()
{
    static const Names table = Names() << qMakePair(0, QStringLiteral("VoltagePhase"))
                                       << qMakePair(1, QStringLiteral("VoltagePhase2Phase"))
                                       << qMakePair(2, QStringLiteral("Frequency"));
    return table;
}

// The keys are averaging codes and not durations: A10min is 13 and A15min is 14. All of them fit
// the quint8 to which writeHeader casts them.
const Names& averagingNames()
{
    static const Names table = Names()
        << qMakePair(5, QStringLiteral("A3s")) << qMakePair(7, QStringLiteral("A10s"))
        << qMakePair(13, QStringLiteral("A10min")) << qMakePair(14, QStringLiteral("A15min"))
        << qMakePair(17, QStringLiteral("A120min"));
    return table;
}

// The keys are positions and not percentages: the 99 % value is asked for with 2 and the 100 %
// value with 3.
const Names& percentileNames()
{
    static const Names table = Names()
        << qMakePair(0, QStringLiteral("Percent0")) << qMakePair(1, QStringLiteral("Percent1"))
        << qMakePair(2, QStringLiteral("Percent99")) << qMakePair(3, QStringLiteral("Percent100"));
    return table;
}

// Without "Excluded" (5), which the dump names only through its own key.
const Names& eventTypeNames()
{
    static const Names table = Names()
        << qMakePair(0, QStringLiteral("Swell")) << qMakePair(1, QStringLiteral("Dip"))
        << qMakePair(2, QStringLiteral("ShortTimeInterrupt"))
        << qMakePair(3, QStringLiteral("LongTimeInterrupt"))
        << qMakePair(4, QStringLiteral("Interrupt"));
    return table;
}

const Names& quantityNames()
{
    static const Names table = Names() << qMakePair(0, QStringLiteral("Quantity_Value"))
                                       << qMakePair(1, QStringLiteral("Quantity_Time"));
    return table;
}

const Names& tangentKindNames()
{
    static const Names table = Names()
        << qMakePair(0, QStringLiteral("TanPhi_LP")) << qMakePair(1, QStringLiteral("TanPhi_CP"));
    return table;
}

const Names& pointNames()
{
    static const Names table = Names()
        << qMakePair(0, QStringLiteral("Point_0_94")) << qMakePair(1, QStringLiteral("Point_1_06"));
    return table;
}

// The keys have to keep the numbering of Reports::ReportsDataPower, because writeClosingGroups
// compares them with its Power_Factor to single that kind out.
const Names& powerKindNames()
{
    static const Names table = Names()
        << qMakePair(0, QStringLiteral("Power_P"))
        << qMakePair(1, QStringLiteral("Power_Positive_P15min"))
        << qMakePair(2, QStringLiteral("Power_Negative_P15min"))
        << qMakePair(3, QStringLiteral("Power_Q")) << qMakePair(4, QStringLiteral("Power_S"))
        << qMakePair(5, QStringLiteral("Power_TgPhi"))
        << qMakePair(6, QStringLiteral("Power_Factor"))
        << qMakePair(7, QStringLiteral("Power_Positive_P10min"))
        << qMakePair(8, QStringLiteral("Power_Negative_P10min"));
    return table;
}

// The eleven rows of the event tables in writeEventTables. Together with the ten duration ranges
// below they give 110 lines for each of the three tables.
const Names& voltageRangeNames()
{
    static const Names table = Names() << qMakePair(0, QStringLiteral("VoltageRange_OutOfRange"))
                                       << qMakePair(1, QStringLiteral("VoltageRange_0e_5"))
                                       << qMakePair(2, QStringLiteral("VoltageRange_0e_10"))
                                       << qMakePair(3, QStringLiteral("VoltageRange_10e_40"))
                                       << qMakePair(4, QStringLiteral("VoltageRange_40e_70"))
                                       << qMakePair(5, QStringLiteral("VoltageRange_70e_85"))
                                       << qMakePair(6, QStringLiteral("VoltageRange_85e_90"))
                                       << qMakePair(7, QStringLiteral("VoltageRange_110_120e"))
                                       << qMakePair(8, QStringLiteral("VoltageRange_120_140e"))
                                       << qMakePair(9, QStringLiteral("VoltageRange_140_160e"))
                                       << qMakePair(10, QStringLiteral("VoltageRange_160_180e"));
    return table;
}

const Names& durationRangeNames()
{
    static const Names table = Names() << qMakePair(0, QStringLiteral("DurationRange_OutOfRange"))
                                       << qMakePair(1, QStringLiteral("DurationRange_001_02"))
                                       << qMakePair(2, QStringLiteral("DurationRange_02_05"))
                                       << qMakePair(3, QStringLiteral("DurationRange_05le"))
                                       << qMakePair(4, QStringLiteral("DurationRange_05_1"))
                                       << qMakePair(5, QStringLiteral("DurationRange_1_5"))
                                       << qMakePair(6, QStringLiteral("DurationRange_5_20"))
                                       << qMakePair(7, QStringLiteral("DurationRange_20_60"))
                                       << qMakePair(8, QStringLiteral("DurationRange_60_180"))
                                       << qMakePair(9, QStringLiteral("DurationRange_180gt"));
    return table;
}

// Looped over twice in writeEventTables, once for the analyzer's characteristics and once for
// those of the class, so a new entry adds a line to both lists.
const Names& uncertaintyNames()
{
    static const Names table = Names()
        << qMakePair(0, QStringLiteral("Uncertainty_Voltage"))
        << qMakePair(1, QStringLiteral("Uncertainty_Frequency"))
        << qMakePair(2, QStringLiteral("Uncertainty_Asymmetry"))
        << qMakePair(3, QStringLiteral("Uncertainty_HarmonicsFactor"))
        << qMakePair(4, QStringLiteral("Uncertainty_Harmonics1"))
        << qMakePair(5, QStringLiteral("Uncertainty_Harmonics2"))
        << qMakePair(6, QStringLiteral("Uncertainty_Plt"))
        << qMakePair(7, QStringLiteral("Uncertainty_Pst"))
        << qMakePair(8, QStringLiteral("Uncertainty_Swells"))
        << qMakePair(9, QStringLiteral("Uncertainty_Dips"))
        << qMakePair(10, QStringLiteral("Uncertainty_Interruptions"));
    return table;
}

const Names& limitNames()
{
    static const Names table = Names() << qMakePair(0, QStringLiteral("Limit_Swells"))
                                       << qMakePair(1, QStringLiteral("Limit_Dips"))
                                       << qMakePair(2, QStringLiteral("Limit_Interruptions"))
                                       << qMakePair(3, QStringLiteral("Limit_ShortLong"));
    return table;
}

const Names& controlSignalNames()
{
    static const Names table = Names()
        << qMakePair(0, QStringLiteral("UR1")) << qMakePair(1, QStringLiteral("UR2"));
    return table;
}

// Serves flags in the arguments of a line as well as one written as its value.
QString flagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

// For numbers that the builder returns as double and not as finished text.
QString numberText(double value)
{
    return QString::number(value, 'g', kNumberDigits);
}

// A subset added to one of the lists above needs a name in powerSubsetNames, since this is how it
// gets into the line's key.
QString ps(int subset)
{
    return powerSubsetNames().value(subset);
}

// The phase groups under which the micro-installation check keeps its results: L1, L2, L3 and
// the total.
const QList<int> kCharacteristicGroups = {7, 8, 9, 14};

} // namespace

ReportValueDump::ReportValueDump(const Reports::ReportsNorm& builder)
    : m_builder(builder)
{
}

// Emptying m_text first makes a repeated call start anew instead of appending to the earlier dump.
// The order of the calls is the order of the groups in the text, and the harmonicsWeekValue lines
// occur in two of them: in writeHarmonics and again in writeClosingGroups.
QString ReportValueDump::text()
{
    m_text.clear();
    writeHeader();
    writeFrequency();
    writeVoltage();
    writeHarmonics();
    writeFlicker();
    writeUnbalance();
    writeEvents();
    writeEventTables();
    writeControlSignals();
    writeClosingGroups();
    return m_text;
}

// Calls value once, before it returns, which is why callers can let their lambdas capture loop
// variables by reference. For the key "limit", the item "Limit_Dips" and a value of 5 it appends
// "limit(Limit_Dips) 5". Without items the brackets stay empty, as in "averaging() ...".
void ReportValueDump::line(const QString& key, const QStringList& items, const Value& value)
{
    QString shown;
    try {
        shown = value();
    } catch (const std::exception&) {
        // A record the evaluation did not make: the line stays, without its value.
    }
    // Appended only once the value is known, so a call that throws cannot leave a partial line.
    // Such a line ends with the blank after its closing bracket.
    m_text += key + QLatin1Char('(') + items.join(QStringLiteral(", ")) + QStringLiteral(") ")
        + shown + QLatin1Char('\n');
}

void ReportValueDump::blank()
{
    m_text += QLatin1Char('\n');
}

// Gives the event statistics, or null when reaching them throws. Callers test the pointer and then
// leave out the lines that depend on event intervals, while their blank lines are still written.
// The object is only borrowed from the data set.
const Reports::ReportsDataAdditional* ReportValueDump::additional() const
{
    try {
        return m_builder.reportsData()->dataSet()->additional();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Writes one list of harmonics for the given band: 4 tolerance kinds, 51 orders, 4 subsets and 8
// wires make 6528 lines. The band is not part of the key, so the caller has to tell the lists
// apart by the key it passes or by their place in the text. Here the wires change faster than the
// subsets, the reverse of the current harmonics.
void ReportValueDump::harmonicsValues(const QString& key, int band)
{
    const Reports::ReportsNorm& b = m_builder;
    for (auto tk = toleranceKindNames().cbegin(); tk != toleranceKindNames().cend(); ++tk)
        for (int order = 0; order <= kHighestHarmonicOrder; ++order)
            for (const int subset : kPowerSubsets)
                for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
                    line(key, {tk.value(), QString::number(order), ps(subset), w.value()}, [&] {
                        // All six arguments are integers, so the compiler does not notice two of
                        // them exchanged. Subset comes before wire here, whereas the current
                        // harmonics take the wire first.
                        return b.harmonicsValueText(tk.key(), order, subset, w.key(), band,
                                                    kPlainPeriod);
                    });
}

// Reads one figure of the micro-installation record through a pointer to member, so that both
// lists in writeClosingGroups share the same tests. Without a data set, without a record or for a
// channel outside the four groups it gives the no-value text. Channel 7 is read from the record,
// for example, while channel 0 is turned away before it.
QString ReportValueDump::characteristicText(Characteristic value, int point, int channel) const
{
    const Reports::ReportsDataSet* set = m_builder.reportsData()->dataSet();
    const Reports::ReportsMicroinstallationData* record =
        set ? set->microinstallationData() : nullptr;
    if (!record || !kCharacteristicGroups.contains(channel))
        return Reports::reportNoValueText();
    // The record takes the channel first and the point second, the reverse of this method's own
    // parameters. Both are int, so an exchange would compile.
    return m_builder.formatValue((record->*value)(channel, point), kCharacteristicDecimals);
}

// Writes the report's heading data: texts about the recording, the nominal values and the sample
// counts. The counts take 5 averagings by 4 subsets, 20 lines, followed without a blank line by
// the excluded counts per subset.
void ReportValueDump::writeHeader()
{
    const Reports::ReportsNorm& b = m_builder;
    line("documentTitle", {}, [&] { return b.reportHeader(); });
    line("versionString", {}, [&] { return b.applicationTitle(); });
    line("analyzer", {}, [&] { return b.analyzerIdentification(); });
    blank();
    line("measurementStartTime", {}, [&] { return b.recordingStartText(); });
    line("measurementEndTime", {}, [&] { return b.recordingEndText(); });
    line("measaurementDurationTime", {}, [&] { return b.recordingDurationText(); });
    blank();
    for (auto n = nominalKindNames().cbegin(); n != nominalKindNames().cend(); ++n)
        line("nominalValues", {n.value()}, [&] { return b.nominalValueText(n.key()); });
    blank();
    line("averaging", {}, [&] { return b.averagingText(); });
    blank();
    for (auto av = averagingNames().cbegin(); av != averagingNames().cend(); ++av)
        for (const int subset : kPowerSubsets)
            line("samples", {av.value(), ps(subset)},
                 [&] { return b.sampleCountText(quint8(av.key()), kWholeSystem, subset, false); });
    for (const int subset : kPowerSubsets)
        line("excludedSamples", {ps(subset)},
             [&] { return b.excludedSampleCountText(kWholeSystem, subset); });
    blank();
    line("mainsType", {}, [&] { return b.mainsSystemText(); });
    blank();
    line("normNameMarker", {}, [&] { return b.exceedFootnoteText(); });
    blank();
}

// Writes the frequency results, then the tolerances, the limits and the count of excluded samples.
// The first list has 4 tolerance kinds, 2 flags, 4 subsets and 2 parts, 64 lines in all.
void ReportValueDump::writeFrequency()
{
    const Reports::ReportsNorm& b = m_builder;
    for (auto tk = toleranceKindNames().cbegin(); tk != toleranceKindNames().cend(); ++tk)
        for (const bool flag : kFlags)
            for (const int subset : kPowerSubsets)
                for (auto part = partNames().cbegin(); part != partNames().cend(); ++part)
                    line("freqValue", {part.value(), tk.value(), flagText(flag), ps(subset)}, [&] {
                        return b.frequencyPercentText(part.key(), tk.key(), flag, subset);
                    });
    blank();
    // Each subset gives a pair of lines. The second one is read for the subset but does not name
    // it, so the key freqTolerance(Full) occurs four times and a reader can assign it only by the
    // Partial line before it.
    for (const int subset : kPowerSubsets) {
        line("freqTolerance", {partNames().value(0), ps(subset)},
             [&] { return b.frequencyToleranceText(0, subset); });
        line("freqTolerance", {partNames().value(1)},
             [&] { return b.frequencyToleranceText(1, subset); });
    }
    blank();
    for (auto part = partNames().cbegin(); part != partNames().cend(); ++part)
        line("freqToleranceMin", {part.value()},
             [&] { return b.frequencyLowerLimitText(part.key()); });
    blank();
    for (auto part = partNames().cbegin(); part != partNames().cend(); ++part)
        line("freqToleranceMax", {part.value()},
             [&] { return b.frequencyUpperLimitText(part.key()); });
    blank();
    // The builder call takes no subset; the name in the key is there only to say what is counted.
    line("freqSamplesCount", {ps(kExcludedSubset)}, [&] { return b.excludedFrequencyCountText(); });
    blank();
}

// Writes the phase voltages, the phase-to-phase voltages and the percentiles, each list of values
// followed by its limits. The phase voltages alone take 4 kinds, 8 wires, 2 flags, 4 subsets and 2
// parts, 512 lines.
void ReportValueDump::writeVoltage()
{
    const Reports::ReportsNorm& b = m_builder;
    // The nesting sets the order of the lines, not the order of the arguments in the key. The part
    // is named first but changes fastest, so a Partial line is followed by its Full line with all
    // else equal. Swapping two loops would keep the same lines and still change the dump.
    for (auto tk = toleranceKindNames().cbegin(); tk != toleranceKindNames().cend(); ++tk)
        for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
            for (const bool flag : kFlags)
                for (const int subset : kPowerSubsets)
                    for (auto part = partNames().cbegin(); part != partNames().cend(); ++part)
                        line("voltageValue",
                             {part.value(), tk.value(), w.value(), flagText(flag), ps(subset)},
                             [&] {
                                 return b.voltagePercentText(part.key(), tk.key(), w.key(), flag,
                                                             subset);
                             });
    blank();
    for (const int subset : kPowerSubsets)
        for (auto part = partNames().cbegin(); part != partNames().cend(); ++part)
            line("voltageTolerance", {part.value(), ps(subset)},
                 [&] { return b.voltageToleranceText(part.key(), subset); });
    blank();
    for (auto part = partNames().cbegin(); part != partNames().cend(); ++part)
        line("voltageToleranceMin", {part.value()},
             [&] { return b.voltageLowerLimitText(part.key()); });
    blank();
    for (auto part = partNames().cbegin(); part != partNames().cend(); ++part)
        line("voltageToleranceMax", {part.value()},
             [&] { return b.voltageUpperLimitText(part.key()); });
    blank();
    for (const bool flag : kFlags)
        line("voltageMarkerLabel", {flagText(flag)}, [&] { return b.exceedFootnote(flag); });
    blank();
    // The phase-to-phase voltages are not split by power subset, so this list has 4 by 8 by 2 by
    // 2, 128 lines, against the 512 of the phase voltages.
    for (auto tk = toleranceKindNames().cbegin(); tk != toleranceKindNames().cend(); ++tk)
        for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
            for (const bool flag : kFlags)
                for (auto part = partNames().cbegin(); part != partNames().cend(); ++part)
                    line("voltageP2PValue", {part.value(), tk.value(), w.value(), flagText(flag)},
                         [&] {
                             return b.phaseToPhasePercentText(part.key(), tk.key(), w.key(), flag);
                         });
    blank();
    for (auto part = partNames().cbegin(); part != partNames().cend(); ++part)
        line("voltageP2PTolerance", {part.value()},
             [&] { return b.phaseToPhaseToleranceText(part.key()); });
    blank();
    // Wires without a percentile are listed as well: 4 percentiles by 8 wires give 32 lines, while
    // the thresholds below depend on the percentile alone.
    for (auto pct = percentileNames().cbegin(); pct != percentileNames().cend(); ++pct)
        for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
            line("percentileValue", {pct.value(), w.value()},
                 [&] { return b.percentileValueText(pct.key(), w.key()); });
    blank();
    for (auto pct = percentileNames().cbegin(); pct != percentileNames().cend(); ++pct)
        line("percentileThreshold", {pct.value()},
             [&] { return b.percentileLimitText(pct.key()); });
    blank();
}

// Writes the current side first, with TDD, current harmonics and power factor, and then the
// harmonics for the partial and the week band. Values are listed by tolerance kind and wire,
// limits only by order, or once for TDD.
void ReportValueDump::writeHarmonics()
{
    const Reports::ReportsNorm& b = m_builder;
    for (auto tk = toleranceKindNames().cbegin(); tk != toleranceKindNames().cend(); ++tk)
        for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
            line("TDDValue", {tk.value(), w.value()},
                 [&] { return b.tddValueText(tk.key(), kTddKey, w.key(), kStandardReportSubset); });
    blank();
    line("TDDTolerance", {}, [&] { return b.tddToleranceRangeText(kTddKey); });
    blank();
    line("TDDToleranceMax", {}, [&] { return b.tddLimitText(kTddKey); });
    blank();
    // 4 kinds, 51 orders, 8 wires and 4 subsets make 6528 lines, as many as one call of
    // harmonicsValues. The variant and the period are fixed and do not appear in the key.
    for (auto tk = toleranceKindNames().cbegin(); tk != toleranceKindNames().cend(); ++tk)
        for (int order = 0; order <= kHighestHarmonicOrder; ++order)
            for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
                for (const int subset : kPowerSubsets)
                    line("currentHarmonicsValue",
                         {tk.value(), QString::number(order), w.value(), ps(subset)}, [&] {
                             return b.currentHarmonicsValueText(
                                 tk.key(), order, w.key(), kHarmonicsVariant, subset, kPlainPeriod);
                         });
    blank();
    for (int order = 0; order <= kHighestHarmonicOrder; ++order)
        line("currentHarmonicsTolerance", {QString::number(order)},
             [&] { return b.currentHarmonicsToleranceRangeText(order, kHarmonicsVariant); });
    blank();
    for (int order = 0; order <= kHighestHarmonicOrder; ++order)
        line("currentHarmonicsToleranceMax", {QString::number(order)},
             [&] { return b.currentHarmonicsLimitText(order, kHarmonicsVariant); });
    blank();
    line("powerFactorValue", {}, [&] { return b.powerFactorValueText(); });
    blank();
    line("powerFactorThreshold", {}, [&] { return b.powerFactorThresholdText(); });
    blank();
    // The partial and the week band go through the same helper and differ in key and band. The
    // limits after each list have to use the band of that list, or the values would stand beside
    // the limits of another check.
    harmonicsValues(QStringLiteral("harmonicsValue"), kBandPartial);
    blank();
    for (int order = 0; order <= kHighestHarmonicOrder; ++order)
        line("harmonicsTolerance", {QString::number(order), partNames().value(0)},
             [&] { return b.harmonicsToleranceRangeText(order, kBandPartial); });
    blank();
    for (int order = 0; order <= kHighestHarmonicOrder; ++order)
        line("harmonicsToleranceMax", {QString::number(order)},
             [&] { return b.harmonicsLimitText(order, kBandPartial); });
    blank();
    harmonicsValues(QStringLiteral("harmonicsWeekValue"), kBandWeek);
    blank();
    // The label "Full" belongs to the week band here. The partial maximum above names only the
    // order, so the two keys differ in their number of arguments too.
    for (int order = 0; order <= kHighestHarmonicOrder; ++order)
        line("harmonicsWeekToleranceMax", {QString::number(order), partNames().value(1)},
             [&] { return b.harmonicsLimitText(order, kBandWeek); });
    blank();
}

// Writes the Plt and Pst groups through two local helpers that take the builder's method as a
// pointer to member. Both helpers end their group with a blank line, so the calls below need none.
// A method fits only with the exact signature: three integers for values, one for limits.
void ReportValueDump::writeFlicker()
{
    const Reports::ReportsNorm& b = m_builder;
    using FlickerValue = QString (Reports::ReportsNorm::*)(int, int, int) const;
    using FlickerLimit = QString (Reports::ReportsNorm::*)(int) const;
    // One list holds 4 kinds by 8 wires by 4 subsets, 128 lines. The method is called with kind,
    // wire and subset in the order in which the key names them.
    const auto values = [&](const char* key, FlickerValue value) {
        for (auto tk = toleranceKindNames().cbegin(); tk != toleranceKindNames().cend(); ++tk)
            for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
                for (const int subset : kPowerSubsets)
                    line(key, {tk.value(), w.value(), ps(subset)},
                         [&] { return (b.*value)(tk.key(), w.key(), subset); });
        blank();
    };
    // The flicker limits are kept per power subset: each line reads its own.
    const auto limits = [&](const char* key, FlickerLimit limit) {
        // Four lines, one for each subset in the order of kPowerSubsets, which puts the standard
        // report first.
        for (const int subset : kPowerSubsets)
            line(key, {ps(subset)}, [&] { return (b.*limit)(subset); });
        blank();
    };
    // The excluded Plt counts are written outside the helpers because their method takes a further
    // argument, fixed at 0, before the subset.
    for (const int subset : kPowerSubsets)
        line("pltExcluded", {ps(subset)}, [&] { return b.excludedPltCountText(0, subset); });
    blank();
    values("pltValue", &Reports::ReportsNorm::pltValueText);
    limits("pltTolerance", &Reports::ReportsNorm::pltToleranceRangeText);
    limits("pltToleranceMax", &Reports::ReportsNorm::pltLimitText);
    // For Plt the week limits come before the week values, for Pst after them. The sequence of
    // these calls is the layout of the dump, so making the two alike would move whole groups.
    limits("pltWeekToleranceMax", &Reports::ReportsNorm::pltSecondaryLimitText);
    values("pltWeekValue", &Reports::ReportsNorm::pltSecondaryValueText);
    values("pstValue", &Reports::ReportsNorm::pstValueText);
    limits("pstTolerance", &Reports::ReportsNorm::pstToleranceRangeText);
    limits("pstToleranceMax", &Reports::ReportsNorm::pstLimitText);
    values("pstWeekValue", &Reports::ReportsNorm::pstSecondaryValueText);
    limits("pstWeekToleranceMax", &Reports::ReportsNorm::pstSecondaryLimitText);
}

// Writes the unbalance of the negative and the zero component, each for the partial and the week
// band. The helpers resemble those of writeFlicker but carry the band, since the same builder
// method serves both checks and only the band tells it which one is meant.
void ReportValueDump::writeUnbalance()
{
    const Reports::ReportsNorm& b = m_builder;
    using UnbalanceValue = QString (Reports::ReportsNorm::*)(int, int, int) const;
    using UnbalanceLimit = QString (Reports::ReportsNorm::*)(int, int) const;
    // There is no wire among the arguments, so a list has 4 kinds by 4 subsets, 16 lines. The band
    // goes between kind and subset in the call and is left out of the key, where only the key's
    // own name shows it.
    const auto values = [&](const char* key, UnbalanceValue value, int band) {
        for (auto tk = toleranceKindNames().cbegin(); tk != toleranceKindNames().cend(); ++tk)
            for (const int subset : kPowerSubsets)
                line(key, {tk.value(), ps(subset)},
                     [&] { return (b.*value)(tk.key(), band, subset); });
        blank();
    };
    const auto limits = [&](const char* key, UnbalanceLimit limit, int band) {
        for (const int subset : kPowerSubsets)
            line(key, {ps(subset)}, [&] { return (b.*limit)(band, subset); });
        blank();
    };
    values("asymmetryValue", &Reports::ReportsNorm::unbalanceNegativeValueText, kBandPartial);
    limits("asymmetryTolerance", &Reports::ReportsNorm::unbalanceNegativeToleranceRangeText,
           kBandPartial);
    limits("asymmetryToleranceMax", &Reports::ReportsNorm::unbalanceNegativeLimitText,
           kBandPartial);
    values("asymmetryNegativeWeekValue", &Reports::ReportsNorm::unbalanceNegativeValueText,
           kBandWeek);
    limits("asymmetryNegativeWeekToleranceMax", &Reports::ReportsNorm::unbalanceNegativeLimitText,
           kBandWeek);
    // For the zero component the week band comes first and the partial one second, the other way
    // round than for the negative component above.
    values("asymmetryZeroWeekValue", &Reports::ReportsNorm::unbalanceZeroValueText, kBandWeek);
    limits("asymmetryZeroWeekToleranceMax", &Reports::ReportsNorm::unbalanceZeroLimitText,
           kBandWeek);
    values("asymmetryZeroPartialValue", &Reports::ReportsNorm::unbalanceZeroValueText,
           kBandPartial);
    limits("asymmetryZeroPartialToleranceMax", &Reports::ReportsNorm::unbalanceZeroLimitText,
           kBandPartial);
}

// Writes the event statistics per wire, the tangent values and the descriptions of the criteria.
// The first list has 5 event types, 2 quantities, 8 wires and 4 subsets, 320 lines; the
// multiplicities have no quantity and take 160.
void ReportValueDump::writeEvents()
{
    const Reports::ReportsNorm& b = m_builder;
    for (auto et = eventTypeNames().cbegin(); et != eventTypeNames().cend(); ++et)
        for (auto q = quantityNames().cbegin(); q != quantityNames().cend(); ++q)
            for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
                for (const int subset : kPowerSubsets)
                    line("additionalValue", {et.value(), q.value(), w.value(), ps(subset)}, [&] {
                        return b.eventsStatisticsValueText(et.key(), q.key(), w.key(), subset);
                    });
    blank();
    for (auto et = eventTypeNames().cbegin(); et != eventTypeNames().cend(); ++et)
        for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
            for (const int subset : kPowerSubsets)
                line("additionalMultiplicity", {et.value(), w.value(), ps(subset)},
                     [&] { return b.eventsStatisticsCountText(et.key(), w.key(), subset); });
    blank();
    for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
        line("additionalMultiplicityExcluded", {w.value()}, [&] {
            // Excluded events are reached by their own type and subset together, both outside the
            // loops above. The line names just the wire, so there are eight of them.
            return b.eventsStatisticsCountText(kExcludedEventType, w.key(), kExcludedSubset);
        });
    blank();
    for (auto tp = tangentKindNames().cbegin(); tp != tangentKindNames().cend(); ++tp)
        for (const int subset : kPowerSubsets)
            line("getTangensPhiNorm", {tp.value(), ps(subset)},
                 [&] { return b.tangentLimitText(tp.key(), subset); });
    blank();
    // 2 kinds by 20 channels by 4 subsets give 160 lines. The limits before them do not depend on
    // the channel and take 8.
    for (auto tp = tangentKindNames().cbegin(); tp != tangentKindNames().cend(); ++tp)
        for (auto ch = channelNames().cbegin(); ch != channelNames().cend(); ++ch)
            for (const int subset : kPowerSubsets)
                line("tanPhi", {tp.value(), ch.value(), ps(subset)},
                     [&] { return b.tangentValueText(tp.key(), ch.key(), subset); });
    blank();
    // The descriptions up to the next blank line form a single group. Those the builder keeps per
    // subset are written four times, the others once.
    for (const int subset : kPowerSubsets)
        line("descriptionFrequency", {ps(subset)}, [&] { return b.frequencyCriteriaText(subset); });
    for (const int subset : kPowerSubsets)
        line("descriptionVoltage", {ps(subset)}, [&] { return b.voltageCriteriaText(subset); });
    line("descriptionVoltageP2P", {}, [&] { return b.phaseToPhaseCriteriaText(); });
    line("descriptionVoltagePercentile", {}, [&] { return b.percentileCriteriaText(); });
    for (const int subset : kPowerSubsets)
        line("descriptionVoltageHarmonics", {ps(subset)},
             [&] { return b.harmonicsCriteriaText10min(subset); });
    line("descriptionCurrentHarmonics", {}, [&] { return b.currentHarmonicsCriteriaText10min(); });
    for (const int subset : kPowerSubsets)
        line("descriptionAsymmetry", {ps(subset)},
             [&] { return b.unbalanceCriteriaText(kBandPartial, subset); });
    line("descriptionControlSignal", {}, [&] { return b.controlSignalsCriteriaText(); });
    blank();
}

// Writes the tables of events by voltage and duration, the characteristics and the bounds of the
// intervals. The tables from gostTable have a fixed size set by the name tables, while the
// eventCount and bound lines follow the intervals of the data set and can be missing altogether.
void ReportValueDump::writeEventTables()
{
    const Reports::ReportsNorm& b = m_builder;
    using GostCount = QString (Reports::ReportsNorm::*)(int, int) const;
    // Shared by dips, interruptions and swells, which differ only in key and builder method. Each
    // call writes 11 voltage ranges by 10 duration ranges and then a blank line.
    const auto gostTable = [&](const char* key, GostCount count) {
        for (auto vr = voltageRangeNames().cbegin(); vr != voltageRangeNames().cend(); ++vr)
            for (auto dr = durationRangeNames().cbegin(); dr != durationRangeNames().cend(); ++dr)
                line(key, {vr.value(), dr.value()}, [&] { return (b.*count)(vr.key(), dr.key()); });
        blank();
    };
    gostTable("dipsCount", &Reports::ReportsNorm::gostDipCountText);

    // Fetched once and used for the cell counts here and again for the bounds further down, where
    // the local helper captures the pointer.
    const ReportsDataAdditional* events = additional();
    if (events) {
        for (auto et = eventTypeNames().cbegin(); et != eventTypeNames().cend(); ++et)
            for (const int subset : kPowerSubsets) {
                // The intervals are asked for anew for each event type and subset, since their
                // numbers may differ. With 3 voltage and 4 duration intervals the pair gets 12
                // lines; if either list is empty it gets none.
                const auto voltages = events->voltageIntervals(et.key(), subset);
                const auto durations = events->durationIntervals(et.key(), subset);
                for (int v = 0; v < voltages.size(); ++v)
                    for (int d = 0; d < durations.size(); ++d)
                        line("eventCount",
                             {et.value(), ps(subset), voltages.at(v).toString(),
                              durations.at(d).toString()},
                             [&] { return b.eventsStatisticsCellText(et.key(), subset, v, d); });
            }
    }
    blank();
    gostTable("interruptionsCount", &Reports::ReportsNorm::gostInterruptionCountText);
    gostTable("swellsCount", &Reports::ReportsNorm::gostSurgeCountText);
    for (auto u = uncertaintyNames().cbegin(); u != uncertaintyNames().cend(); ++u)
        line("uncertaintyAnalyzer", {u.value()},
             [&] { return b.analyzerCharacteristicText(u.key()); });
    blank();
    for (auto u = uncertaintyNames().cbegin(); u != uncertaintyNames().cend(); ++u)
        line("uncertaintyClass", {u.value()}, [&] { return b.classCharacteristicText(u.key()); });
    blank();

    using Bound = QString (Reports::ReportsNorm::*)(int, int, int, bool, int) const;
    // Writes the lower and the upper bound of each interval of one kind. The flag voltage selects
    // the list that is counted and has to agree with the method passed as bound: with a wrong flag
    // the indices would run over the other kind of interval.
    const auto bounds = [&](const char* key, Bound bound, bool voltage) {
        if (events) {
            for (auto et = eventTypeNames().cbegin(); et != eventTypeNames().cend(); ++et)
                for (const int subset : kPowerSubsets) {
                    const int count = voltage ? events->voltageIntervals(et.key(), subset).size()
                                              : events->durationIntervals(et.key(), subset).size();
                    // Each index gives two lines, so 3 intervals give six: index 0 with true and
                    // false, then 1, then 2. The key shows the index and not the interval's text,
                    // unlike eventCount.
                    for (int index = 0; index < count; ++index)
                        for (const bool lower : kFlags)
                            line(key,
                                 {et.value(), ps(subset), QString::number(index), flagText(lower),
                                  QStringLiteral("0")},
                                 [&] {
                                     return (b.*bound)(et.key(), subset, index, lower,
                                                       kBoundDecimals);
                                 });
                }
        }
        blank();
    };
    bounds("eventVoltageRange", &Reports::ReportsNorm::eventsStatisticsValueBoundText, true);
    bounds("eventDurationRange", &Reports::ReportsNorm::eventsStatisticsDurationBoundText, false);
    line("textL12XN", {}, [&] { return b.polyphaseText(); });
    line("textL1", {}, [&] { return b.phaseLabel1(); });
    line("textL2", {}, [&] { return b.phaseLabel2(); });
    line("textL3", {}, [&] { return b.phaseLabel3(); });
    blank();
}

// Writes the limits and values of the two control signals and then the durations of the interrupt
// intervals. The required share stands directly above the tolerances, without a blank line between
// them.
void ReportValueDump::writeControlSignals()
{
    const Reports::ReportsNorm& b = m_builder;
    const Names& signalNames = controlSignalNames();
    line("controlSignalTimeInterval", {}, [&] { return b.controlSignalsRequiredShareText(); });
    for (auto s = signalNames.cbegin(); s != signalNames.cend(); ++s)
        line("controlSignalTolerance", {s.value()},
             [&] { return b.controlSignalToleranceRangeText(s.key()); });
    blank();
    // The signal's name gets an extra blank in front. As the arguments are joined by a comma and a
    // blank, the key reads "Wire_L1,  UR1" with two blanks; text compared with this dump has to
    // keep both.
    for (auto tk = toleranceKindNames().cbegin(); tk != toleranceKindNames().cend(); ++tk)
        for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
            for (auto s = signalNames.cbegin(); s != signalNames.cend(); ++s)
                line("controlSignalValue", {tk.value(), w.value(), QLatin1Char(' ') + s.value()},
                     [&] { return b.controlSignalValueText(tk.key(), w.key(), s.key()); });
    blank();
    for (auto s = signalNames.cbegin(); s != signalNames.cend(); ++s)
        line("controlSignalValueTime", {s.value()},
             [&] { return b.controlSignalLimitText(s.key()); });
    for (auto s = signalNames.cbegin(); s != signalNames.cend(); ++s)
        line("controlSignalFrequency", {s.value()},
             [&] { return b.controlSignalFrequencyText(s.key()); });
    blank();
    const ReportsDataAdditional* events = additional();
    if (events) {
        for (const int subset : kPowerSubsets) {
            // Only the interrupt type is listed, for each subset. An interval gives two lines
            // whose first argument is its own text with ".from()" or ".to()" added, and whose
            // values are its lower and upper end as formatted durations. Without intervals just
            // the closing blank line remains.
            const auto durations = events->durationIntervals(kInterruptEventType, subset);
            for (const auto& interval : durations) {
                line("durationToString",
                     {interval.toString() + QStringLiteral(".from()"), ps(subset)},
                     [&] { return b.formatDuration(interval.lower()); });
                line("durationToString",
                     {interval.toString() + QStringLiteral(".to()"), ps(subset)},
                     [&] { return b.formatDuration(interval.upper()); });
            }
        }
    }
    blank();
}

// Writes what the other sections leave over: the NEC 220.87 inputs and result, event limits,
// powers, the micro-installation figures and rapid voltage changes. It also repeats the key
// harmonicsWeekValue for another band, so those keys are not unique in the dump and their position
// decides which list a line belongs to.
void ReportValueDump::writeClosingGroups()
{
    const Reports::ReportsNorm& b = m_builder;
    line("getTimeShiftString", {}, [&] { return b.timeZoneText(); });
    // This input appears twice, here as a bare number through numberText and in the next line as
    // the builder's own text. The result further down is written in both forms too, there with the
    // text first.
    line("getCircuitBreakerRatingValue", {}, [&] { return numberText(b.nec22087FirstInput()); });
    line("getCircuitBreakerRating", {}, [&] { return b.nec22087FirstInputText(); });
    line("getDeviceNominalCurrent", {}, [&] { return b.nec22087SecondInputText(); });
    blank();
    for (auto l = limitNames().cbegin(); l != limitNames().cend(); ++l)
        line("limit", {l.value()}, [&] { return b.limitText(l.key()); });
    for (const int subset : kPowerSubsets)
        line("interruptionsVoltageDuration", {ps(subset)},
             [&] { return b.longestEventDurationText(subset); });
    // The second list of week values: those of the additional averaging pass.
    harmonicsValues(QStringLiteral("harmonicsWeekValue"), kBandAdditionalWeek);
    // 9 kinds by 20 channels by 4 subsets make 720 lines, 80 of them for the power factor. Those
    // 80 are settled by hasPowerValues alone: an empty text when the channel and subset have power
    // values, the no-value text when not.
    for (auto pk = powerKindNames().cbegin(); pk != powerKindNames().cend(); ++pk)
        for (auto ch = channelNames().cbegin(); ch != channelNames().cend(); ++ch)
            for (const int subset : kPowerSubsets)
                line("power", {pk.value(), ch.value(), ps(subset)}, [&] {
                    // The builder handles no power factor in the power table and warns of each
                    // such call: the line gets the text it would give without the call.
                    if (pk.key() == Reports::ReportsDataPower::Power_Factor)
                        return b.hasPowerValues(ch.key(), subset) ? QString()
                                                                  : Reports::reportNoValueText();
                    return b.powerValueText(pk.key(), ch.key(), quint8(kPowerAveraging), subset);
                });
    blank();
    // This list has no subsets, so it takes 9 by 20, 180 lines. All power kinds go to the builder
    // here, the power factor too.
    for (auto pk = powerKindNames().cbegin(); pk != powerKindNames().cend(); ++pk)
        for (auto ch = channelNames().cbegin(); ch != channelNames().cend(); ++ch)
            line("powerForChileanNorm", {pk.value(), ch.value()},
                 [&] { return b.chilePowerValueText(pk.key(), ch.key()); });
    blank();
    for (auto ch = channelNames().cbegin(); ch != channelNames().cend(); ++ch)
        line("current", {ch.value()}, [&] { return b.chileValueText(ch.key()); });
    blank();
    // From here to the next blank line each value is written once, without arguments.
    line("maxContinuousLoadNEC22087", {}, [&] { return b.nec22087ResultText(); });
    line("maxContinuousLoadNEC22087Value", {}, [&] { return numberText(b.nec22087Result()); });
    line("isParagraphAdditionalEventsStatistics", {},
         [&] { return flagText(b.hasPolyphaseEvents()); });
    line("getRVCexpectedEventsCount", {}, [&] { return QString::number(b.rvcEventLimit()); });
    line("imageWidth", {}, [&] { return QString::number(b.widePlots()); });
    line("nominalInverterPower", {}, [&] { return b.microinstallationInverterPowerText(); });
    line("insensitivityPower", {}, [&] { return b.microinstallationInsensitivityText(); });
    line("getPhaseNominalInverterPower", {}, [&] { return b.microinstallationPhasesText(); });
    blank();
    // Writes one micro-installation figure for 2 points and 20 channels, 40 lines. Just four
    // channels can take a value from the record, which makes 8 lines; the other 32 show the
    // no-value text, and without a record all 40 do.
    const auto characteristic = [&](const char* key, Characteristic value) {
        for (auto pt = pointNames().cbegin(); pt != pointNames().cend(); ++pt)
            for (auto ch = channelNames().cbegin(); ch != channelNames().cend(); ++ch)
                line(key, {pt.value(), ch.value()},
                     [&] { return characteristicText(value, pt.key(), ch.key()); });
        blank();
    };
    characteristic("cosinusInPointValueForReport",
                   &Reports::ReportsMicroinstallationData::characteristicValue);
    characteristic("powerInverterInPointValueForReport",
                   &Reports::ReportsMicroinstallationData::characteristicPercent);
    // The excluded subset is counted as well, so this list has 8 wires by 5 subsets, 40 lines,
    // with the excluded line last for each wire. The two lists after it have 32 lines each.
    for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
        for (const int subset : kPowerSubsetsWithExcluded)
            line("getRVCCount", {w.value(), ps(subset)},
                 [&] { return b.rvcCountText(w.key(), subset); });
    blank();
    for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
        for (const int subset : kPowerSubsets)
            line("getRVCDeltaUmax", {w.value(), ps(subset)},
                 [&] { return b.rvcVoltageText(w.key(), subset); });
    blank();
    for (auto w = wireNames().cbegin(); w != wireNames().cend(); ++w)
        for (const int subset : kPowerSubsets)
            line("getRVCMaxDuration", {w.value(), ps(subset)},
                 [&] { return b.rvcDurationText(w.key(), subset); });
    blank();
}

} // namespace Vtl15
