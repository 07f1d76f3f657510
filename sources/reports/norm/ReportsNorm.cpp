/*
 * Turns the evaluated data of one recording into the cell texts, verdicts and finished HTML of a
 * norm report. html() selects the block list for the norm kind, has the factory make the blocks
 * from control records and joins their HTML with page breaks. The text methods follow one pattern:
 * guards that give "---" for what the recording or the norm lacks, then the value from a record of
 * the data set, then formatting and a mark when a limit is exceeded. The methods that judge limits
 * let missing values pass. Locale, norm names and expected sample counts are set up in the
 * constructor, which already needs the report data.
 */
#include "ReportsNorm.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"
#include "HtmlReportBlockFactory.h"
#include "NormBlockLists.h"
#include "NormReportKind.h"
#include "PageBreaking.h"
#include "ReportTexts.h"
#include "ReportsAnalyzerCharacteristics.h"
#include "ReportsData.h"
#include "ReportsDataAdditional.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataChannelValues.h"
#include "ReportsDataControlSignal.h"
#include "ReportsDataControlSignalsAll.h"
#include "ReportsDataCurrentHarmonics.h"
#include "ReportsDataCurrentSamplesNEC22087.h"
#include "ReportsDataFrequency.h"
#include "ReportsDataGeneralInfo.h"
#include "ReportsDataHarmonics.h"
#include "ReportsDataPltPst.h"
#include "ReportsDataPower.h"
#include "ReportsDataPowerFactor.h"
#include "ReportsDataRvc.h"
#include "ReportsDataSet.h"
#include "ReportsDataTangentPhi.h"
#include "ReportsDataUser.h"
#include "ReportsDataVoltage.h"
#include "ReportsDataVoltagePercentile.h"
#include "ReportsMicroinstallationData.h"
#include "ReportsMicroinstallationSettings.h"
#include "ReportsValueKeys.h"
#include "VoltageEventTables.h"
#include "Vtl15Averaging.h"
#include "Vtl15CmgMap.h"
#include "Vtl15Mains.h"
#include "Vtl15Wire.h"
#include "modelNameTable.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTime>
#include <QtCore/QtGlobal>

#include <libintl.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Reports {
namespace {

// As a power class this selects the values of the whole recording instead of those of one
// micro-installation class. The norm kinds without power classes put it into all their control
// records.
constexpr int kAllSamples = standardReport;

// The records of shares and maxima (harmonics, flicker, unbalance, current harmonics and TDD)
// keep the share within the limits, the largest value and the share the norm asks for; they
// keep no least value.
bool isKeptKind(int valueType)
{
    // Minimum is not among them, so a cell that asks for it gets "---" before the record is asked.
    return valueType == InTolerance || valueType == Maximum || valueType == Time;
}

// The share the norm asks for is kept once per check, not per phase: for a phase there is none.
bool isRequiredShareOfAPhase(int valueType, int phase)
{
    // The criteria sentences therefore ask for the share with phase 0, while a phase column of the
    // same table shows "---".
    return valueType == Time && phase != Vtl15::Wire_None;
}

// A current harmonic the current harmonics records have a row for (0 is the THD).
bool isCurrentHarmonicKept(int order)
{
    // kHarmonics is a count, so the last order with a row is kHarmonics - 1.
    return order >= 0 && order < ReportsDataCurrentHarmonics::kHarmonics;
}

// An order the harmonics record has a row for (0 is the THD).
bool isHarmonicOrderKept(const ReportsDataHarmonics& record, int order)
{
    return order >= 0 && order < record.orderCount();
}

constexpr int kHarmonicsKeyWithAllValues = 2;
constexpr qint64 kNanosecondsPerSecond = 1000000000;
// The largest count of rapid voltage changes that rvcDayCountText() leaves unmarked: 12 where the
// norm's limits are not specified, unless the report is Ecuadorian, and 24 otherwise.
constexpr int kRvcLimitUnspecified = 12;
constexpr int kRvcLimit = 24;
constexpr int kDateTimeFormatReport = 8;
constexpr int kSpanFormatReport = 4;

// Expected counts of a full evaluation: averaging code -> (per day, per week).
const Vtl15::Vtl15CmgMap<quint8, QPair<int, int>>& expectedCountTable()
{
    // A count is the length of the day divided by the averaging time: 144 is one value every ten
    // minutes. The weekly count is seven times the daily one, as in 144 * 7 = 1008, except for
    // code 21, which has 2880 in both places. A code without a row never has an expected count.
    static const Vtl15::Vtl15CmgMap<quint8, QPair<int, int>> table =
        Vtl15::Vtl15CmgMap<quint8, QPair<int, int>>()
        << qMakePair(quint8(4), qMakePair(86400, 604800))
        << qMakePair(quint8(5), qMakePair(28800, 201600))
        << qMakePair(quint8(6), qMakePair(17280, 120960))
        << qMakePair(quint8(7), qMakePair(8640, 60480))
        << qMakePair(quint8(9), qMakePair(2880, 20160))
        << qMakePair(quint8(13), qMakePair(144, 1008)) << qMakePair(quint8(14), qMakePair(96, 672))
        << qMakePair(quint8(17), qMakePair(12, 84)) << qMakePair(quint8(21), qMakePair(2880, 2880));
    return table;
}

// Mains-system code -> msgid of its name.
QPair<int, const char*> textRow(int code, const char* msgid)
{
    return QPair<int, const char*>(code, msgid);
}

const Vtl15::Vtl15CmgMap<int, const char*>& mainsSystemTable()
{
    // The names are HTML with entities such as &frac12;, so they must not be escaped again. They
    // are msgids too: a changed spelling here no longer finds its translation.
    static const Vtl15::Vtl15CmgMap<int, const char*> table = Vtl15::Vtl15CmgMap<int, const char*>()
        << textRow(Vtl15::Mains_SinglePhase, "1-phase with N")
        << textRow(Vtl15::Mains_SplitPhase, "Split-phase")
        << textRow(Vtl15::Mains_WyeN, "3-phase 4-wire Wye")
        << textRow(Vtl15::Mains_Delta, "3-phase 3-wire Delta")
        << textRow(Vtl15::Mains_Wye, "3-phase 3-wire Wye")
        << textRow(Vtl15::Mains_DeltaAron, "3-phase 3-wire Delta (Aron)")
        << textRow(Vtl15::Mains_WyeAron, "3-phase 3-wire Wye (Aron)")
        << textRow(Vtl15::Mains_WyeWithoutV2, "2&frac12; element (no V L2)")
        << textRow(Vtl15::Mains_OpenDelta, "3-phase open delta")
        << textRow(Vtl15::Mains_Transducer4P, "Transducers: 3-phase 4-wire")
        << textRow(Vtl15::Mains_Transducer3P, "Transducers: 3-phase 3-wire")
        << textRow(Vtl15::Mains_Transducer2PT, "Transducers: 3-phase (2 PT&apos;s, 2-elements)")
        << textRow(14, "Inverter: 1-phase with DC")
        << textRow(15, "Inverter: 3-phase 3-wire with DC")
        << textRow(16, "Inverter: 3-phase 4-wire with DC");
    return table;
}

// Phase selector -> (phase name, phase-to-phase name).
QPair<const char*, const char*> names(const char* phase, const char* phaseToPhase)
{
    return QPair<const char*, const char*>(phase, phaseToPhase);
}

const Vtl15::Vtl15CmgMap<int, QPair<const char*, const char*>>& phaseNameTable()
{
    // The selectors are single bits, so L3 is 4 and not 3. Loops over the phases in this file run
    // over 1, 2 and 4 for the same reason.
    static const Vtl15::Vtl15CmgMap<int, QPair<const char*, const char*>> table =
        Vtl15::Vtl15CmgMap<int, QPair<const char*, const char*>>()
        << qMakePair(1, names("L1", "L12")) << qMakePair(2, names("L2", "L23"))
        << qMakePair(4, names("L3", "L31"));
    return table;
}

// Power and tangent channels (measure channel codes) -> the phase whose availability they need.
int phaseOfPowerChannel(int channel)
{
    // Channels 0, 4 and 7 belong to phase 1, channels 1, 5 and 8 to phase 2, and channels 2, 6 and
    // 9 to phase 4. A channel without a row, such as 3, gives 0, which names no single phase.
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(0, 1) << qMakePair(4, 1) << qMakePair(7, 1) << qMakePair(1, 2)
        << qMakePair(5, 2) << qMakePair(8, 2) << qMakePair(2, 4) << qMakePair(6, 4)
        << qMakePair(9, 4);
    return table.value(channel, 0);
}

// Events-statistics value types; their quantities.
constexpr int kEventShortInterruption = 2;
constexpr int kEventLongInterruption = 3;
constexpr int kQuantityExtreme = 0;
constexpr int kQuantityDuration = 1;

// NaN is treated as a missing value throughout: formatValue() writes it as "---", and the limit
// checks do not count it as a violation. It has to be tested by a function because NaN compares
// unequal even to itself.
bool isNaN(double value)
{
    return std::isnan(value);
}

// Halves away from zero.
double roundTo(double value, int decimals)
{
    // With two decimals 0.125 becomes 12.5, is rounded to 13 and gives 0.13; -0.125 gives -0.13.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

ReportsNorm::ReportsNorm(const QString& applicationTitle, ReportsData* reportsData,
                         const QString& reportTitle, const QString& normName,
                         const QString& normNameLocative, const QLocale& locale, int widePlots)
    : m_locale(locale)
    , m_reportsData(reportsData)
    , m_reportTitle(reportTitle)
    , m_normName(normName)
    , m_normNameLocative(normNameLocative)
    , m_applicationTitle(applicationTitle)
    , m_widePlots(widePlots)
{
    // The expected counts are written by the same locale as the actual counts, so that a
    // grouping locale still finds its match.
    const auto& table = expectedCountTable();
    for (auto row = table.constBegin(); row != table.constEnd(); ++row) {
        // Each list holds one text. expectedCount() looks for the shown text in it, so the
        // comparison is one of strings and not of numbers.
        m_sampleCounts.insert(row.key(),
                              qMakePair(QStringList{m_locale.toString(row.value().first)},
                                        QStringList{m_locale.toString(row.value().second)}));
    }
    // Reads the data set during construction: reportsData must not be null and must already have
    // its data set.
    m_averaging = dataSet()->averaging();
}

ReportsNorm::~ReportsNorm() = default;

// The data set is asked for at each call and not kept, so the texts follow the report data if that
// changes its set.
ReportsDataSet* ReportsNorm::dataSet() const
{
    return m_reportsData->dataSet();
}

bool ReportsNorm::isGost() const
{
    return dataSet()->isGostFamily();
}

bool ReportsNorm::isChannelForPowerClass(int channel, int powerClass) const
{
    // The second argument is fixed to true here, while hasPowerValues() makes it depend on whether
    // the mains system is polyphase. The two can therefore judge the same class differently.
    return dataSet()->microinstallationPhases(powerClass, true).contains(channel);
}

bool ReportsNorm::isChannelAvailable(int channel, int powerClass) const
{
    // For the whole recording, channel 0 is available in every mains system and another channel
    // must be one of its phases. For a power class the list of that class decides, for channel 0
    // as well.
    if (powerClass == kAllSamples)
        return channel == 0 || dataSet()->isPhaseInMains(channel);
    return isChannelForPowerClass(channel, powerClass);
}

// ---- generation ------------------------------------------------------------------------------

namespace {

// A harmonics record with exactly this many orders makes the information block behind the
// harmonics table drop out.
constexpr int kHarmonicsLimitWithoutInfo = 25;
// Averaging codes are compared by size: a code below this one takes the frequency block out of the
// micro-installation lists.
constexpr quint8 kFirstAveragingWithFrequencyBlock = Vtl15::Averaging_10s;

// The analyzers whose tan phi and power information have blocks of their own.
const QStringList& r26FamilyNames()
{
    static const QStringList names = {QStringLiteral("OQT-R26"), QStringLiteral("OQT-R26K"),
                                      QStringLiteral("OQT-R26Kx")};
    return names;
}

} // namespace

bool ReportsNorm::isR26FamilyAnalyzer() const
{
    // The name must match one of the three in full, upper and lower case included; a longer name
    // that merely begins with one of them does not count.
    return r26FamilyNames().contains(analyzerType(), Qt::CaseSensitive);
}

QString ReportsNorm::html() const
{
    // The report is built afresh at each call and nothing is kept. The factory lives until the
    // joined text is ready, so it outlasts the blocks made with it.
    const QVector<HtmlReportBlockControlData> records = blockList();
    const HtmlReportBlockFactory factory(this);
    return joinWithPageBreaks(factory, records, m_locale);
}

QVector<HtmlReportBlockControlData> ReportsNorm::blockList() const
{
    QVector<HtmlReportBlockControlData> result;
    blockListForKind(result);
    return result;
}

// Appends the control records in report order. An ordinary norm kind takes its one list and drops
// what the recording has no data for; the micro-installation norm does so for each of its three
// power classes and puts the results one after the other. The data averaging goes into each
// record, whichever way is taken.
void ReportsNorm::blockListForKind(QVector<HtmlReportBlockControlData>& result) const
{
    const ReportsDataSet* set = dataSet();
    const int kind = set->reportKind();
    const quint8 dataAveraging = set->averaging();
    // A kind outside the known range adds no records, and html() then returns an empty text.
    if (kind < 0 || kind > kLastNormReportKind)
        return;
    if (kind != NormKind_Microinstallations) {
        // The list is a copy, so the removals below affect this report alone.
        BlockList list = normBlockList(kind);
        if (kind == NormKind_FrequencyNoSync || kind == NormKind_LimitsNotSpecified) {
            if (!set->hasRapidVoltageChanges())
                removeBlock(list, Block_Rvc);
            if (!set->hasPhaseToPhaseVoltage())
                removeBlock(list, Block_PhaseToPhaseVoltage);
            // The information block is dropped at exactly 25 orders; any other count keeps it.
            if (set->harmonicsOrderCount() == kHarmonicsLimitWithoutInfo)
                removeBlock(list, Block_VoltageHarmonicsInfo);
        } else if (kind == NormKind_ExtendedVoltageHarmonics
                   || kind == NormKind_ExtendedVoltageHarmonicsThresholds) {
            if (!set->hasPhaseToPhaseVoltage())
                removeBlock(list, Block_PhaseToPhaseVoltage);
            // The statistics and the event list go together: without events neither has anything
            // to show.
            if (!set->hasEvents()) {
                removeBlock(list, Block_EventsStatistics);
                removeBlock(list, Block_Events);
            }
            // kListB names the plain blocks and the R26 blocks, and one pair has to go here or
            // both would be printed. Another analyzer without tangent values loses the plain
            // tangent block as well but keeps its power information.
            if (isR26FamilyAnalyzer()) {
                removeBlock(list, Block_Tangent);
                removeBlock(list, Block_PowerInformation);
            } else {
                removeBlock(list, Block_TangentR26);
                removeBlock(list, Block_PowerInformationR26);
                if (!set->hasTangentPhi())
                    removeBlock(list, Block_Tangent);
            }
        } else if (kind == NormKind_VoltagePercentile) {
            if (!set->hasRapidVoltageChanges())
                removeBlock(list, Block_Rvc);
        }
        // These kinds are not split by power, so their records carry the class of the whole
        // recording.
        result += makeControlData(list, standardReport, dataAveraging);
        return;
    }
    const ReportsMicroinstallationSettings& settings = set->microinstallationData()->settings();
    // The order of the classes is the order in the report: power above zero, zero, below zero. It
    // must agree with the page breaks in the lists, where the last class has none.
    for (const int powerClass : {int(powerOverZero), int(powerEqualsZero), int(powerUnderZero)}) {
        BlockList list = microinstallationBlockList(powerClass);
        // With one phase there is no unbalance between phases to show, and the cos phi chart is
        // left out as well.
        if (settings.isSinglePhase()) {
            removeBlock(list, Block_MicroCosPhiChart);
            removeBlock(list, Block_MicroAsymmetry);
        }
        const auto enabled = [&](Vtl15::MeasureChannel channel) {
            return settings.isChannelEnabled(powerClass, channel);
        };
        const bool anyPhase = enabled(Vtl15::MeasureChannel_L1) || enabled(Vtl15::MeasureChannel_L2)
            || enabled(Vtl15::MeasureChannel_L3);
        if (!anyPhase) {
            // The set covers more types than the class lists hold: Block_MicroFlickerPlt and
            // Block_CurrentHarmonics are in none of them. removeBlock() merely returns false for a
            // type that is absent.
            for (const int type :
                 {Block_Voltage, Block_MicroFlickerPst, Block_MicroFlickerPlt,
                  Block_VoltageHarmonics, Block_MicroCurrentHarmonics, Block_CurrentHarmonics})
                removeBlock(list, type);
        }
        // The two charts can draw on the total alone, so they go only when neither a phase nor the
        // total is enabled.
        if (!anyPhase && !enabled(Vtl15::MeasureChannel_Total)) {
            removeBlock(list, Block_MicroQuuChart);
            removeBlock(list, Block_MicroCosPhiChart);
        }
        if (dataAveraging < kFirstAveragingWithFrequencyBlock)
            removeBlock(list, Block_Frequency);
        // Unbalance is tied to the total channel, whatever single phases are enabled; for a
        // one-phase installation it has already been removed above.
        if (!enabled(Vtl15::MeasureChannel_Total))
            removeBlock(list, Block_MicroAsymmetry);
        // An unused class adds nothing, not even its closing page break.
        if (settings.isRowUsed(powerClass))
            result += makeControlData(list, powerClass, dataAveraging);
    }
    // When the class below zero is unused, the report would end in the page break of an earlier
    // class and print an empty sheet. With the first two classes used, the break between them
    // stays and the one behind the second is removed.
    if (!result.isEmpty() && result.last().blockType() == Block_PageBreak)
        result.removeLast();
}

QVector<HtmlReportBlockControlData>
ReportsNorm::makeControlData(const QVector<QPair<int, QList<quint8>>>& list, int powerClass,
                             quint8 dataAveraging)
{
    QVector<HtmlReportBlockControlData> records;
    records.reserve(list.size());
    for (const auto& entry : list) {
        // Each record gets two averagings: the standard one of its block type and the one of the
        // recording's data.
        records << HtmlReportBlockControlData(
            entry.first, HtmlReportBlockControlData::standardAveragingOfType(entry.first),
            dataAveraging, powerClass, entry.second);
    }
    return records;
}

std::vector<std::unique_ptr<HtmlReportBlock>>
ReportsNorm::createBlocks(const HtmlReportBlockFactory& factory,
                          const QVector<HtmlReportBlockControlData>& records)
{
    std::vector<std::unique_ptr<HtmlReportBlock>> blocks;
    for (const HtmlReportBlockControlData& record : records) {
        // The factory may return no block for a record. Such a record is skipped, so there can be
        // fewer blocks than records, still in the order of the records.
        std::unique_ptr<HtmlReportBlock> block = factory.create(record);
        if (block)
            blocks.push_back(std::move(block));
    }
    return blocks;
}

QString ReportsNorm::joinWithPageBreaks(const HtmlReportBlockFactory& factory,
                                        const QVector<HtmlReportBlockControlData>& records,
                                        const QLocale& locale)
{
    // All blocks are created before the first one writes its HTML, and they live until the texts
    // are joined.
    const std::vector<std::unique_ptr<HtmlReportBlock>> blocks = createBlocks(factory, records);
    QStringList texts;
    for (const auto& block : blocks)
        texts << block->html();
    // The namespace must be named: inside the class the plain name finds the member functions,
    // none of which takes a list of texts.
    return Reports::joinWithPageBreaks(texts, locale);
}

// ---- builder ---------------------------------------------------------------------------------

QString ReportsNorm::reportHeader() const
{
    // Without a report number the header still ends in the blank that would have parted it from
    // the title.
    const QString number = m_reportsData->standardReportAdditionalData().reportNumber();
    const QString numberPart = number.isEmpty() ? QString() : reportText("No.: %1").arg(number);
    return reportText("REPORT: %1").arg(m_reportTitle) + QStringLiteral(" ") + numberPart;
}

QString ReportsNorm::analyzerIdentification() const
{
    return analyzerIdentification(dataSet()->user());
}

QString ReportsNorm::analyzerIdentification(const ReportsDataUser& user)
{
    // Each value is inserted into its own short literal before the pieces are joined, so a percent
    // sign in a name or a version is never taken for a place marker.
    return reportText("Type:") + QStringLiteral(" %1 │ ").arg(user.analyzerName())
        + reportText("Version:") + QStringLiteral(" %1 │ ").arg(user.firmwareVersion())
        + reportText("Serial number:") + QStringLiteral(" %1").arg(user.serialNumber());
}

QString ReportsNorm::analyzerType() const
{
    return dataSet()->user().analyzerName();
}

// Answers whether a shown count is the one a full recording has. For code 13 the daily text is
// "144", and the weekly one is 1008 as the report's locale writes it. A code without a row has two
// empty lists and so matches nothing.
bool ReportsNorm::expectedCount(quint8 averaging, const QString& text, bool perDay) const
{
    const QPair<QStringList, QStringList> lists = m_sampleCounts.value(averaging);
    return (perDay ? lists.first : lists.second).contains(text);
}

// Gives the number of samples of one averaging, channel and power class, in red when it differs
// from that of a full recording and the caller wants it marked. A count of zero reads "---" and is
// never red.
QString ReportsNorm::sampleCountText(quint8 averaging, int channel, int powerClass,
                                     bool markUnexpected) const
{
    const ReportsDataSet* set = dataSet();
    // Samples of averaging code 14 are counted for the extended harmonics, load study and
    // micro-installation reports; elsewhere the cell stays "---", whatever the data hold.
    if (averaging == 14 && !set->hasExtendedVoltageHarmonics() && !set->isNec22087()
        && !set->isMicroinstallationsNorm())
        return reportNoValueText();
    if (powerClass != kAllSamples && !isChannelForPowerClass(channel, powerClass))
        return reportNoValueText();
    int count = 0;
    try {
        count = set->generalInfo().samplesCount(averaging, channel, powerClass);
    } catch (const std::out_of_range&) {
        // An averaging code the counts have no slot for has no samples.
        count = 0;
    }
    QString text = countText(count);
    // A power class has no expected count, since its share of the time is not known beforehand;
    // with markUnexpected set, its counts are therefore always red. For the whole recording the
    // Moldovan GOST report compares with a day, the others with a week: at code 13 that is 144
    // against 1008.
    const bool expected =
        powerClass == kAllSamples && expectedCount(averaging, text, set->isMoldovanGost());
    if (text != reportNoValueText() && markUnexpected && !expected)
        markRed(text);
    return text;
}

QString ReportsNorm::frequencySampleCountText(int powerClass, bool markUnexpected) const
{
    // Frequency has no channel of its own, so phase 1 decides whether the power class has any
    // frequency values.
    if (powerClass != kAllSamples && !isChannelForPowerClass(1, powerClass))
        return reportNoValueText();
    QString text = countText(dataSet()->generalInfo().frequencySamplesCount(powerClass));
    // The count is held to the weekly number of code 7, which is 60480, whatever the norm; the
    // daily number is not used here.
    const bool expected = powerClass == kAllSamples && expectedCount(7, text, false);
    if (text != reportNoValueText() && markUnexpected && !expected)
        markRed(text);
    return text;
}

// ---- formatting ------------------------------------------------------------------------------

QString ReportsNorm::formatNumber(double value, int decimals) const
{
    // Writes the number by the locale and turns its grouping separators into blanks: where the
    // locale has "12,345.68", the report shows "12 345.68". NaN is not caught here, so a caller
    // that may have one goes through formatValue() or tests it first.
    QString text = m_locale.toString(value, 'f', decimals);
    const QString separator = QString(m_locale.groupSeparator());
    if (!separator.isEmpty())
        text.replace(separator, QStringLiteral(" "));
    return text;
}

QString ReportsNorm::formatValue(double value, int decimals, bool plusSign) const
{
    if (isNaN(value))
        return reportNoValueText();
    // Only a value above zero gets the plus sign; zero has none, and a negative value brings its
    // own. The test is on the unrounded value, so 0.001 with two decimals reads "+0.00".
    const QString sign = plusSign && value > 0 ? QStringLiteral("+") : QString();
    return sign + formatNumber(value, decimals);
}

QString ReportsNorm::formatPercent(int valueType, double value, int decimals, bool plusSign) const
{
    // GOST reports state the share outside the tolerance: 97.5 within becomes 2.5. Other value
    // types and other norms keep the number as it is.
    if (valueType == InTolerance && isGost() && !isNaN(value))
        value = 100.0 - value;
    return formatValue(value, decimals, plusSign);
}

// Shows a value as a negative number whatever its sign: 1.234 and -1.234 both read "-1.23".
// Rounding comes first so that the sign is chosen for the number that is printed.
QString ReportsNorm::formatNegated(double value, int decimals) const
{
    double rounded = roundTo(value, decimals);
    // This looks idle but turns a negative zero into a plain one. Without it -0.001, rounded to
    // two decimals, would be printed as "-0.00".
    if (rounded == 0.0)
        rounded = 0.0;
    else if (rounded > 0.0)
        rounded = -rounded;
    return formatValue(rounded, decimals, false);
}

QString ReportsNorm::formatRange(double lower, double upper, int decimals) const
{
    // Both bounds are inserted by one arg() call, so the text of the first is not searched for the
    // place of the second. A bound that is NaN reads "---" on its side only.
    return QStringLiteral("%1 - %2").arg(formatValue(lower, decimals),
                                         formatValue(upper, decimals));
}

QString ReportsNorm::formatDuration(double seconds) const
{
    constexpr double kSixty = 60.0;
    if (seconds < kSixty)
        return QStringLiteral("%1s").arg(qint64(std::round(seconds)));
    const double minutes = seconds / kSixty;
    if (minutes < kSixty)
        return QStringLiteral("%1m").arg(qint64(std::round(minutes)));
    return QStringLiteral("%1h").arg(qint64(std::round(minutes / kSixty)));
}

QString ReportsNorm::countText(int count) const
{
    // No samples count as no value here, unlike the event counts further down, where 0 is printed.
    if (count == 0)
        return reportNoValueText();
    return m_locale.toString(count);
}

void ReportsNorm::markRed(QString& text) const
{
    // The qualifier is essential: the plain name would find this member function again and never
    // return.
    Reports::markRed(text);
}

void ReportsNorm::markExceeded(bool withinLimits, QString& text) const
{
    // "---" is never marked, whatever the verdict. Callers can therefore pass on the verdict for a
    // missing value without testing it first.
    if (withinLimits || text == reportNoValueText())
        return;
    markExceededText(text);
}

QString ReportsNorm::exceedFootnoteText() const
{
    // The footnote is HTML; a norm's name in it is text, whatever characters it holds.
    if (isGost()) {
        // The GOST sentence with the norm's name is itself a catalogue entry, looked up by the
        // plain name; without an entry the sentence is built with the escaped name.
        const QString sentence = reportText("* value exceeds %1 limits.").arg(m_normName);
        const QString translated = reportText(sentence);
        // A lookup without an entry returns its own argument, so an unchanged sentence means that
        // there is none. A translation equal to the source goes on to the escaped form as well.
        if (translated != sentence)
            return translated;
        return reportText("* value exceeds %1 limits.").arg(m_normName.toHtmlEscaped());
    }
    return reportText("* value exceeds %1 limits.").arg(m_normNameLocative.toHtmlEscaped());
}

QString ReportsNorm::exceedFootnote(bool suppress) const
{
    return suppress ? QString() : exceedFootnoteText();
}

// The common end of many percent cells. The verdict is passed in next to the value and belongs to
// the record's own figure, so the GOST inversion in formatPercent() changes the printed number and
// not whether it is marked.
QString ReportsNorm::markedPercent(int valueType, double value, bool withinLimits) const
{
    QString text = formatPercent(valueType, value, 2);
    markExceeded(withinLimits, text);
    return text;
}

// States the limits as distances from the nominal value: 207 and 253 around 230 are 23 away on
// both sides and give 10.00 for each. The signs come from the text and the distances are absolute.
// The nominal value must not be zero, as it is the divisor.
QString ReportsNorm::toleranceText(double lower, double upper, double nominal) const
{
    constexpr double kPercent = 100.0;
    return reportText("+%1%/-%2%")
        .arg(formatNumber(std::abs(upper - nominal) / nominal * kPercent, 2),
             formatNumber(std::abs(lower - nominal) / nominal * kPercent, 2));
}

// ---- general information ---------------------------------------------------------------------

QString ReportsNorm::mainsSystemText() const
{
    return mainsSystemText(dataSet()->generalInfo());
}

QString ReportsNorm::mainsSystemText(const ReportsDataGeneralInfo& info)
{
    const int code = info.mainsType();
    // Code 0 gives an empty text without comment, while another code that is not in the table is
    // logged as a warning first.
    if (code == 0)
        return QString();
    const auto row = mainsSystemTable().constFind(code);
    if (row == mainsSystemTable().constEnd()) {
        qWarning("Value not handled in switch.");
        return QString();
    }
    return reportText(*row);
}

bool ReportsNorm::isSinglePhaseSystem() const
{
    const int code = dataSet()->generalInfo().mainsType();
    // Code 14 is the one-phase inverter of mainsSystemTable(). Every code other than these two, 0
    // included, counts as polyphase.
    return code == 1 || code == 14;
}

bool ReportsNorm::isPolyphaseSystem() const
{
    return !isSinglePhaseSystem();
}

QString ReportsNorm::phaseLabel(int selector) const
{
    const auto row = phaseNameTable().constFind(selector);
    if (row == phaseNameTable().constEnd())
        return QString();
    // The mains system decides which name of the pair is used: selector 4 reads "L3" or, when
    // voltages are measured between phases, "L31". A selector that is no single phase has already
    // returned an empty label.
    const bool phaseToPhase = Vtl15::isLineToLineMains(int(dataSet()->generalInfo().mainsType()));
    return reportText(phaseToPhase ? row->second : row->first);
}

QString ReportsNorm::polyphaseText() const
{
    return reportText("Polyphase");
}

QString ReportsNorm::timeZoneText() const
{
    // Models listed as recording in local time show a word instead of an offset; the time shift is
    // not looked at for them.
    if (OqtCommunication::modelNameTable().isLocalTimeModelName(analyzerType().toStdString()))
        return reportText("local");
    return timeZoneText(dataSet()->generalInfo().timeShift());
}

// Writes an offset in nanoseconds as hours and minutes with a sign: 19800 seconds give 05:30 with
// a plus, -3600 seconds give 01:00 with a minus, and zero gets the plus-minus sign.
QString ReportsNorm::timeZoneText(qint64 offsetNs) const
{
    const qint64 seconds = offsetNs / kNanosecondsPerSecond;
    // The clock time is made from the absolute offset because QTime has no negative times; the
    // sign is added separately below. QTime wraps at midnight, so the offset must be less than 24
    // hours. The format is a translatable text as well.
    const QString time =
        QTime(0, 0).addSecs(int(std::llabs(seconds))).toString(reportText("HH:mm"));
    QString sign;
    if (offsetNs == 0)
        sign = reportText("±");
    else if (offsetNs < 0)
        sign = QString(m_locale.negativeSign());
    else
        sign = QString(m_locale.positiveSign());
    return reportText("UTC%1%2").arg(sign, time);
}

QString ReportsNorm::recordingStartText() const
{
    return recordingStartText(dataSet()->generalInfo());
}

QString ReportsNorm::recordingStartText(const ReportsDataGeneralInfo& info)
{
    return info.startTimeText(kDateTimeFormatReport);
}

QString ReportsNorm::recordingEndText() const
{
    return recordingEndText(dataSet()->generalInfo());
}

QString ReportsNorm::recordingEndText(const ReportsDataGeneralInfo& info)
{
    return info.endTimeText(kDateTimeFormatReport);
}

QString ReportsNorm::recordingDurationText() const
{
    const ReportsDataGeneralInfo& info = dataSet()->generalInfo();
    QString text = recordingDurationText(info);
    // The duration turns red unless it equals the evaluation period to the second, whether it is
    // too short or too long.
    if (info.durationSeconds() != dataSet()->evaluationPeriodSeconds())
        markRed(text);
    return text;
}

QString ReportsNorm::recordingDurationText(const ReportsDataGeneralInfo& info)
{
    return info.durationText(kSpanFormatReport);
}

QString ReportsNorm::averagingText() const
{
    return averagingText(dataSet()->generalInfo());
}

QString ReportsNorm::averagingText(const ReportsDataGeneralInfo& info)
{
    const int code = info.averaging();
    // Codes 1 to 18 and 21 have a text. Every other code reads "invalid", and of those 20 and 255
    // are also logged as warnings.
    if ((code >= 1 && code <= 18) || code == 21)
        return AveragingFormater::toText(quint8(code));
    if (code == 20 || code == 255)
        qWarning("value not handled: %d", code);
    return reportText("invalid");
}

QString ReportsNorm::nominalValueText(int index) const
{
    return nominalValueText(dataSet()->generalInfo(), index);
}

// Indexes 0 and 1 are voltages, index 2 is the frequency. Any other index is logged and gives an
// empty text.
QString ReportsNorm::nominalValueText(const ReportsDataGeneralInfo& info, int index) const
{
    if (index < 0 || index > 2) {
        qWarning("value not handled %d", index);
        return QString();
    }
    const double value = info.nominalValues().value(index);
    // The frequency keeps its unit even when it is missing and then reads "---" followed by the
    // unit, and a zero is printed as a number. A voltage that is zero or missing becomes a bare
    // "---".
    if (index == 2)
        return formatValue(value, 2) + QStringLiteral(" ") + reportText("Hz");
    if (value == 0.0 || isNaN(value))
        return reportNoValueText();
    return formatValue(value, 2) + QStringLiteral(" ") + reportText("V");
}

QString ReportsNorm::limitText(int index) const
{
    const ReportsDataLimits limits = dataSet()->generalInfo().limits();
    // The first three limits have two decimals and no unit. Index 3, the border between short and
    // long, is written as whole seconds with its unit.
    if (index >= 0 && index <= 2)
        return formatValue(limits.value(ReportsDataLimits::Limit(index)), 2);
    if (index == 3)
        return formatValue(limits.value(ReportsDataLimits::Limit_ShortLong), 0)
            + QStringLiteral(" ") + reportText("short_seconds");
    qWarning("limit not handled %d", index);
    return QString();
}

QString ReportsNorm::excludedSampleCountText(int channel, int powerClass) const
{
    if (powerClass != kAllSamples && !isChannelForPowerClass(channel, powerClass))
        return reportNoValueText();
    // Written with plain digits and no grouping. Zero is printed as 0, as having nothing excluded
    // is a result and not a gap.
    return QStringLiteral("%1").arg(
        dataSet()->generalInfo().excludedSamplesCount(channel, powerClass));
}

QString ReportsNorm::excludedPltCountText(int selector, int powerClass) const
{
    const int count = dataSet()->plt()->flaggedCount(selector, powerClass);
    // The count is raised to zero before the cast, since -1 turned into an unsigned number would
    // print as 4294967295.
    return m_locale.toString(uint(qMax(0, count)));
}

QString ReportsNorm::checkMark(int channel, int powerClass) const
{
    const ReportsMicroinstallationSettings& settings =
        dataSet()->microinstallationData()->settings();
    // Asks for the wire of this class in the settings, so the mark shows what was configured and
    // not whether values were found.
    return settings.isWireEnabled(powerClass, channel) ? QStringLiteral("✓") : reportNoValueText();
}

QString ReportsNorm::microinstallationInverterPowerText() const
{
    constexpr double kKilo = 0.001;
    const double power = dataSet()->microinstallationData()->settings().inverterPower();
    // A power of 5000 is printed as 5.00 with the prefix for kilo and "W". The prefix is
    // translated through Qt's own catalogue, unlike the other texts here, which come from gettext.
    return formatValue(power * kKilo, 2) + QStringLiteral(" ")
        + QCoreApplication::translate("QObject", "short_kilo") + QStringLiteral("W");
}

QString ReportsNorm::microinstallationInsensitivityText() const
{
    const double threshold =
        dataSet()->microinstallationData()->settings().insensitivityThreshold();
    return formatValue(threshold, 2) + QStringLiteral(" W");
}

QString ReportsNorm::microinstallationPhasesText() const
{
    // This choice rests on the installation's settings. isSinglePhaseSystem() reads the mains type
    // of the recording instead, so the two need not agree.
    return dataSet()->microinstallationData()->settings().isSinglePhase() ? reportText("1-p")
                                                                          : reportText("3-p");
}

double ReportsNorm::nec22087Result() const
{
    return dataSet()->currentSamplesNec22087()->maximumSustainedCurrent();
}

QString ReportsNorm::nec22087ResultText() const
{
    return formatValue(nec22087Result(), 2);
}

double ReportsNorm::nec22087FirstInput() const
{
    return dataSet()->currentSamplesNec22087()->circuitRating();
}

QString ReportsNorm::nec22087FirstInputText() const
{
    return formatValue(nec22087FirstInput(), 0);
}

QString ReportsNorm::nec22087SecondInputText() const
{
    return formatValue(dataSet()->currentSamplesNec22087()->deviceCurrent(), 0);
}

QString ReportsNorm::nec22087AveragingText() const
{
    // The load study evaluates samples of their own averaging, not the report's 10 minutes.
    const std::optional<unsigned char> averaging = dataSet()->currentSamplesNec22087()->averaging();
    // Without an averaging of its own, the study shows the one from the general information.
    if (!averaging)
        return averagingText();
    return AveragingFormater::toText(*averaging);
}

// ---- frequency -------------------------------------------------------------------------------

QString ReportsNorm::nominalFrequencyText() const
{
    return formatValue(dataSet()->frequency()->nominalFrequency(), 2);
}

QString ReportsNorm::excludedFrequencyCountText() const
{
    return formatValue(dataSet()->frequency()->excludedSamples(), 0);
}

QString ReportsNorm::frequencyPercentText(int band, int valueType, bool complement,
                                          int powerClass) const
{
    const ReportsDataFrequency* record = dataSet()->frequency();
    double value = record->value(band, valueType, powerClass);
    // The complement is taken before formatting, where a GOST report turns a share within
    // tolerance round once more: 97.5 becomes 2.5 here and 97.5 again there. The verdict below
    // still belongs to the value as the record keeps it. A missing value stays NaN through both
    // steps.
    if (complement)
        value = 100.0 - value;
    return markedPercent(valueType, value, record->isCompliant(band, valueType, powerClass));
}

bool ReportsNorm::frequencyWithinLimitsOrMissing(int band, int valueType, int powerClass) const
{
    const ReportsDataFrequency* record = dataSet()->frequency();
    // A missing value passes, so a band without data does not fail the recording.
    return record->isCompliant(band, valueType, powerClass)
        || isNaN(record->value(band, valueType, powerClass));
}

QString ReportsNorm::frequencyToleranceRangeText(int band, int powerClass) const
{
    const CommonRepresentations::ToleranceRange range =
        dataSet()->frequency()->tolerance(band, powerClass);
    return formatRange(range.lower(), range.upper(), 2);
}

QString ReportsNorm::frequencyLowerLimitText(int band) const
{
    // GOST reports write limits as signed deviations, so a positive limit gets a plus sign there
    // and none in other reports.
    return formatValue(dataSet()->frequency()->tolerance(band, kAllSamples).lower(), 2, isGost());
}

QString ReportsNorm::frequencyUpperLimitText(int band) const
{
    return formatValue(dataSet()->frequency()->tolerance(band, kAllSamples).upper(), 2, isGost());
}

QString ReportsNorm::frequencyToleranceText(int band, int powerClass) const
{
    const ReportsDataFrequency* record = dataSet()->frequency();
    const CommonRepresentations::ToleranceRange range = record->tolerance(band, powerClass);
    // The limits are turned into percentages of the record's own nominal frequency, so this text
    // suits limits given as absolute values.
    return toleranceText(range.lower(), range.upper(), record->nominalFrequency());
}

QString ReportsNorm::frequencyCriteriaText(int powerClass) const
{
    // The nominal value stands directly before its unit, and a blank parts it from the tolerance,
    // as in "50.00Hz +1.00%/-1.00%". Both tolerances of the sentence share this beginning.
    const QString nominal = nominalFrequencyText() + reportText("Hz") + QStringLiteral(" ");
    // Band 0 is the one that the required share of values must keep, band 1 the wider rule for all
    // values. The share is read for band 0 alone.
    return reportText("At least %1% of values must be within tolerance %2. All values must be "
                      "within tolerance %3.")
        .arg(frequencyPercentText(0, Time, false, powerClass),
             nominal + frequencyToleranceText(0, powerClass),
             nominal + frequencyToleranceText(1, powerClass));
}

// ---- voltage ---------------------------------------------------------------------------------

QString ReportsNorm::nominalVoltageText() const
{
    const double nominal = dataSet()->voltage()->nominalVoltage();
    // formatNumber() would print NaN as a number, so the missing nominal value is caught before
    // it.
    return isNaN(nominal) ? reportNoValueText() : formatNumber(nominal, 2);
}

QString ReportsNorm::voltagePercentText(int band, int valueType, int phase, bool complement,
                                        int powerClass) const
{
    const ReportsDataVoltage* record = dataSet()->voltage();
    // These guards run from the general to the special, and the record is asked for a value only
    // after all have passed. The required share is a property of the check, so it is shown without
    // a phase and even when the recording has no data.
    if (isRequiredShareOfAPhase(valueType, phase))
        return reportNoValueText();
    if (valueType != Time
        && (!dataSet()->isPhaseInMains(phase) || record->hasNoData(band, phase, powerClass)))
        return reportNoValueText();
    // A band without a required check hides only the share within tolerance. Largest and smallest
    // values are measurements and stay visible.
    if (!record->isCheckRequired(band, powerClass) && valueType == InTolerance)
        return reportNoValueText();
    double value = record->value(band, valueType, phase, powerClass);
    if (complement)
        value = 100.0 - value;
    // The verdict is asked for the same band, type, phase and class as the value, not for the
    // complement.
    return markedPercent(valueType, value, record->isCompliant(band, valueType, phase, powerClass));
}

QString ReportsNorm::voltageToleranceRangeText(int band, int powerClass) const
{
    const ReportsDataVoltage* record = dataSet()->voltage();
    if (!record->isCheckRequired(band, powerClass))
        return reportNoValueText();
    const CommonRepresentations::ToleranceRange range = record->tolerance(band, powerClass);
    return formatRange(range.lower(), range.upper(), 2);
}

QString ReportsNorm::voltageLowerLimitText(int band) const
{
    const ReportsDataVoltage* record = dataSet()->voltage();
    if (!record->isCheckRequired(band, kAllSamples))
        return reportNoValueText();
    // The limit is read for the whole recording, so this text is not meant for a single power
    // class; voltageToleranceRangeText() takes the class.
    return formatValue(record->tolerance(band, kAllSamples).lower(), 2, isGost());
}

QString ReportsNorm::voltageUpperLimitText(int band) const
{
    const ReportsDataVoltage* record = dataSet()->voltage();
    if (!record->isCheckRequired(band, kAllSamples))
        return reportNoValueText();
    return formatValue(record->tolerance(band, kAllSamples).upper(), 2, isGost());
}

QString ReportsNorm::voltageToleranceText(int band, int powerClass) const
{
    const ReportsDataVoltage* record = dataSet()->voltage();
    // The placeholder keeps the form of a tolerance, one figure for each side, so that the
    // sentence around it still reads.
    if (!record->isCheckRequired(band, powerClass))
        return reportText("---%/---%");
    const CommonRepresentations::ToleranceRange range = record->tolerance(band, powerClass);
    return toleranceText(range.lower(), range.upper(), record->nominalVoltage());
}

QString ReportsNorm::voltageCriteriaText(int powerClass) const
{
    const QString share = voltagePercentText(0, Time, 0, false, powerClass);
    const QString nominal = nominalVoltageText() + reportText("V") + QStringLiteral(" ");
    const QString band0 = nominal + voltageToleranceText(0, powerClass);
    // With the reduced criterion, or in an Ecuadorian report, the second sentence about all values
    // is left out, and band 1 is not asked for at all.
    if (dataSet()->reducedVoltageCriterion() || dataSet()->isEcuadorian())
        return criteriaText(share, band0);
    return reportText("At least %1% of values must be within tolerance %2. All values must be "
                      "within tolerance %3.")
        .arg(share, band0, nominal + voltageToleranceText(1, powerClass));
}

// Gives the verdict for a band over several phases. A band without a required check passes, and so
// do a phase with a missing value and an empty list of phases; one existing value outside its
// limits is enough to fail.
bool ReportsNorm::voltageWithinLimits(int band, int valueType, const QList<int>& phases,
                                      int powerClass) const
{
    const ReportsDataVoltage* record = dataSet()->voltage();
    if (!record->isCheckRequired(band, powerClass))
        return true;
    for (const int phase : phases) {
        if (!isNaN(record->value(band, valueType, phase, powerClass))
            && !record->isCompliant(band, valueType, phase, powerClass))
            return false;
    }
    return true;
}

// ---- phase-to-phase voltage ------------------------------------------------------------------

QString ReportsNorm::nominalPhaseToPhaseVoltageText() const
{
    const double nominal = dataSet()->voltagePhaseToPhase()->nominalVoltage();
    return isNaN(nominal) ? reportNoValueText() : formatNumber(nominal, 2);
}

QString ReportsNorm::phaseToPhasePercentText(int band, int valueType, int channel,
                                             bool complement) const
{
    const ReportsDataVoltage* record = dataSet()->voltagePhaseToPhase();
    if (isRequiredShareOfAPhase(valueType, channel))
        return reportNoValueText();
    // Whether the band is checked decides what may be shown. For a band that is not, the largest
    // and smallest values are let through below, while the share within tolerance and the required
    // share end as "---". voltagePercentText() differs here, as it shows the required share
    // regardless.
    bool exists = record->isCheckRequired(band, kAllSamples);
    const bool present = dataSet()->isPhaseInMains(channel);
    if (!exists && (valueType == Maximum || valueType == Minimum)) {
        // From here on this means that the cell may be shown, not that a check is required. The
        // phase test moves into this branch because the one below is skipped.
        exists = true;
        if (!present)
            return reportNoValueText();
    } else if (valueType != Time && !present) {
        return reportNoValueText();
    }
    // Channel 0 carries the values that belong to no single phase, such as the required share, and
    // needs no entry in the list of phases.
    const bool accepted = exists && (channel == 0 || dataSet()->phases(true).contains(channel));
    if (!accepted)
        return reportNoValueText();
    double value = record->value(band, valueType, channel, kAllSamples);
    if (complement)
        value = 100.0 - value;
    return markedPercent(valueType, value,
                         record->isCompliant(band, valueType, channel, kAllSamples));
}

QString ReportsNorm::phaseToPhaseToleranceRangeText(int band) const
{
    const ReportsDataVoltage* record = dataSet()->voltagePhaseToPhase();
    if (!record->isCheckRequired(band, kAllSamples))
        return reportNoValueText();
    const CommonRepresentations::ToleranceRange range = record->tolerance(band, kAllSamples);
    return formatRange(range.lower(), range.upper(), 2);
}

QString ReportsNorm::phaseToPhaseToleranceText(int band) const
{
    // Reads the phase-to-phase record throughout. Its nominal voltage is another one than that of
    // the phase voltages, and percentages worked out from the wrong record would be off.
    const ReportsDataVoltage* record = dataSet()->voltagePhaseToPhase();
    if (!record->isCheckRequired(band, kAllSamples))
        return reportText("---%/---%");
    const CommonRepresentations::ToleranceRange range = record->tolerance(band, kAllSamples);
    return toleranceText(range.lower(), range.upper(), record->nominalVoltage());
}

QString ReportsNorm::phaseToPhaseCriteriaText() const
{
    const QString share = phaseToPhasePercentText(0, Time, 0, false);
    const QString nominal =
        nominalPhaseToPhaseVoltageText() + reportText("V") + QStringLiteral(" ");
    const QString band0 = nominal + phaseToPhaseToleranceText(0);
    // Only the reduced criterion shortens the sentence here; voltageCriteriaText() does so for
    // Ecuadorian reports as well.
    if (dataSet()->reducedVoltageCriterion())
        return criteriaText(share, band0);
    return reportText("At least %1% of values must be within tolerance %2. All values must be "
                      "within tolerance %3.")
        .arg(share, band0, nominal + phaseToPhaseToleranceText(1));
}

// ---- voltage percentiles ---------------------------------------------------------------------

QString ReportsNorm::percentileLimitText(int index) const
{
    const ReportsDataVoltagePercentile* record = dataSet()->voltagePercentile();
    if (!record->isCheckRequired())
        return reportNoValueText();
    return formatValue(record->threshold(index), 2);
}

QString ReportsNorm::percentileCriteriaText() const
{
    // Threshold 1 is the lower bound and threshold 2 the upper one. The percent signs in "U1%" and
    // "U99%" are followed by a blank, so arg() does not mistake them for places to fill.
    return reportText("U1% percentile must be greater or equal %1V, U99% percentile must be less "
                      "or equal %2V.")
        .arg(percentileLimitText(1), percentileLimitText(2));
}

QString ReportsNorm::percentileValueText(int selector, int phase) const
{
    const ReportsDataVoltagePercentile* record = dataSet()->voltagePercentile();
    // The thresholds decide about the measured values too: without a required check, the
    // percentiles themselves are not shown.
    if (!dataSet()->isPhaseInMains(phase) || !record->isCheckRequired())
        return reportNoValueText();
    QString text = formatValue(record->value(selector, phase), 2);
    markExceeded(record->isCompliant(selector, phase), text);
    return text;
}

bool ReportsNorm::percentileWithinLimits(const QList<int>& selectors,
                                         const QList<int>& phases) const
{
    const ReportsDataVoltagePercentile* record = dataSet()->voltagePercentile();
    // Every selector is combined with every phase, and the first existing value outside its limit
    // ends the search. Empty lists and missing values pass.
    for (const int selector : selectors) {
        for (const int phase : phases) {
            if (!isNaN(record->value(selector, phase)) && !record->isCompliant(selector, phase))
                return false;
        }
    }
    return true;
}

// ---- harmonics -------------------------------------------------------------------------------

QString ReportsNorm::harmonicsValueText(int valueType, int order, int powerClass, int phase,
                                        int key, int period) const
{
    // The key selects one of several harmonics records, and order 0 in it is the THD. The order is
    // checked against this record's own count, which can differ from key to key, before anything
    // is read by order.
    const ReportsDataHarmonics* record = dataSet()->voltageHarmonics(key);
    if (!isKeptKind(valueType) || isRequiredShareOfAPhase(valueType, phase)
        || !isHarmonicOrderKept(*record, order))
        return reportNoValueText();
    // The required share is exempt from the phase tests, as it holds for the check as a whole.
    // Measured values need a phase that is part of the mains system and evaluated in the power
    // class.
    if (valueType != Time
        && (!dataSet()->isPhaseInMains(phase) || !record->isChannelEnabled(phase, powerClass)))
        return reportNoValueText();
    // A skipped order hides every type of value, the required share included, so a criteria
    // sentence can show "---" for it.
    if (record->isOrderSkipped(order))
        return reportNoValueText();
    return markedPercent(valueType, record->value(valueType, order, powerClass, phase, period),
                         record->isCompliant(valueType, order, powerClass, phase, period));
}

QString ReportsNorm::harmonicsToleranceRangeText(int order, int key) const
{
    const ReportsDataHarmonics* record = dataSet()->voltageHarmonics(key);
    if (!isHarmonicOrderKept(*record, order) || record->isOrderSkipped(order))
        return reportNoValueText();
    const CommonRepresentations::ToleranceRange range = record->tolerance(order);
    return formatRange(range.lower(), range.upper(), 2);
}

QString ReportsNorm::harmonicsLimitText(int order, int key) const
{
    const ReportsDataHarmonics* record = dataSet()->voltageHarmonics(key);
    if (!isHarmonicOrderKept(*record, order) || record->isOrderSkipped(order))
        return reportNoValueText();
    // Limits of harmonics are quoted by their upper bound alone; the range text above gives both
    // bounds.
    return formatValue(record->tolerance(order).upper(), 2, isGost());
}

// Walks all orders of the record from the THD at 0 upwards for each phase. A phase that was not
// evaluated in the class is passed over, missing values do not count, and one violation settles
// the answer.
bool ReportsNorm::harmonicsWithinLimits(int key, int valueType, const QList<int>& phases,
                                        int powerClass, int period) const
{
    const ReportsDataHarmonics* record = dataSet()->voltageHarmonics(key);
    for (const int phase : phases) {
        if (!record->isChannelEnabled(phase, powerClass))
            continue;
        for (int order = 0; order < record->orderCount(); ++order) {
            if (!isNaN(record->value(valueType, order, powerClass, phase, period))
                && !record->isCompliant(valueType, order, powerClass, phase, period))
                return false;
        }
    }
    return true;
}

// Judges order 0 alone, so a caller can give the THD a verdict apart from the single harmonics.
bool ReportsNorm::thdWithinLimits(int key, int valueType, const QList<int>& phases, int powerClass,
                                  int period) const
{
    const ReportsDataHarmonics* record = dataSet()->voltageHarmonics(key);
    // A THD without limit is shown as "---" and has nothing to exceed.
    if (record->isOrderSkipped(0))
        return true;
    for (const int phase : phases) {
        if (record->isChannelEnabled(phase, powerClass)
            && !isNaN(record->value(valueType, 0, powerClass, phase, period))
            && !record->isCompliant(valueType, 0, powerClass, phase, period))
            return false;
    }
    return true;
}

QString ReportsNorm::harmonicsCriteriaText10min(int powerClass) const
{
    // The share quoted for all harmonics is that of order 1, and the one for the THD is that of
    // order 0. Both come from record 0 and are read without a phase.
    return reportText("The table shows percentages of 10 minute period measurements which are "
                      "within tolerance. At least %1% of harmonics values and %2% of THD values "
                      "must be within tolerance specified in the table.")
        .arg(harmonicsValueText(Time, 1, powerClass, 0, 0, 0),
             harmonicsValueText(Time, 0, powerClass, 0, 0, 0));
}

QString ReportsNorm::harmonicsCriteriaText(int powerClass, quint8 averaging, int key) const
{
    return reportText("The table shows percentages of %1 period measurements which are within "
                      "tolerance. At least %2% of harmonics values and %3% of THD values must be "
                      "within tolerance specified in the table.")
        .arg(AveragingFormater::toText(averaging),
             harmonicsValueText(Time, 1, powerClass, 0, key, 0),
             harmonicsValueText(Time, 0, powerClass, 0, key, 0));
}

QString ReportsNorm::harmonicsRequirementText(int key, int powerClass) const
{
    const QString orderShare = harmonicsValueText(Time, 1, powerClass, 0, key, 0);
    // For these three records a single sentence without a share for the THD is used; the others
    // state both shares.
    if (key == 1 || key == 3 || key == 5)
        return reportText("All values must be in the range specified in the table for %1% time "
                          "of measurment.")
            .arg(orderShare);
    return reportText("At least %1% of harmonics values and %2% of THD values must be within "
                      "tolerance specified in the table.")
        .arg(orderShare, harmonicsValueText(Time, 0, powerClass, 0, key, 0));
}

QString ReportsNorm::interharmonicsValueText(int valueType, int order, int powerClass,
                                             int phase) const
{
    const ReportsDataHarmonics* record = dataSet()->harmonics();
    // The channel is tested for the whole recording, while the value is read for the given class.
    // Unlike the percent cells of the harmonics, this text is neither inverted for GOST nor
    // marked.
    if ((valueType == Time || dataSet()->isPhaseInMains(phase))
        && record->isChannelEnabled(phase, kAllSamples))
        return formatValue(record->value(valueType, order, powerClass, phase, 0), 2);
    return reportNoValueText();
}

// ---- current harmonics and TDD ---------------------------------------------------------------

QString ReportsNorm::currentHarmonicsValueText(int valueType, int order, int phase, int variant,
                                               int powerClass, int period) const
{
    const ReportsDataCurrentHarmonics* record = dataSet()->currentHarmonicsTotal();
    if (!isKeptKind(valueType) || isRequiredShareOfAPhase(valueType, phase)
        || !isCurrentHarmonicKept(order))
        return reportNoValueText();
    // Hidden unless shown to be present: a phase that the mains system lacks, or that was not
    // evaluated, leaves this true. The required share skips the phase tests but still depends on
    // whether the norm limits that order.
    bool hide = true;
    if (valueType == Time
        || (dataSet()->isPhaseInMains(phase) && record->isPhaseEvaluated(phase, powerClass)))
        hide = record->isHarmonicExcluded(order);
    // Within a power class the largest THD is not shown either, while its share within the limits
    // is.
    if (hide || (powerClass != kAllSamples && order == 0 && valueType == Maximum))
        return reportNoValueText();
    QString text = formatPercent(
        valueType, record->harmonicValue(valueType, order, phase, variant, powerClass, period), 2);
    // In a micro-installation report the current harmonics are informative, so no value is marked
    // there, whatever the record's verdict.
    if (!dataSet()->isMicroinstallationsNorm())
        markExceeded(record->isHarmonicValid(valueType, order, phase, variant, powerClass, period),
                     text);
    return text;
}

QString ReportsNorm::currentHarmonicsToleranceRangeText(int order, int variant) const
{
    const ReportsDataCurrentHarmonics* record = dataSet()->currentHarmonicsTotal();
    if (!isCurrentHarmonicKept(order) || record->isHarmonicExcluded(order))
        return reportNoValueText();
    const CommonRepresentations::ToleranceRange range = record->harmonicRange(order, variant);
    return formatRange(range.lower(), range.upper(), 2);
}

QString ReportsNorm::currentHarmonicsLimitText(int order, int variant) const
{
    const ReportsDataCurrentHarmonics* record = dataSet()->currentHarmonicsTotal();
    if (!isCurrentHarmonicKept(order) || record->isHarmonicExcluded(order))
        return reportNoValueText();
    return formatValue(record->harmonicRange(order, variant).upper(), 2);
}

// The first order is included and the bound is not: 0 and 1 test the THD alone, while a start at 1
// leaves it out. The caller must keep both within the orders the record has. Phases without
// evaluated values and missing values pass.
bool ReportsNorm::currentHarmonicsWithinLimits(int variant, int valueType, const QList<int>& phases,
                                               int powerClass, int period, int firstOrder,
                                               int orderBound) const
{
    const ReportsDataCurrentHarmonics* record = dataSet()->currentHarmonicsTotal();
    for (const int phase : phases) {
        if (!record->isPhaseEvaluated(phase, powerClass))
            continue;
        for (int order = firstOrder; order < orderBound; ++order) {
            if (!isNaN(record->harmonicValue(valueType, order, phase, variant, powerClass, period))
                && !record->isHarmonicValid(valueType, order, phase, variant, powerClass, period))
                return false;
        }
    }
    return true;
}

QString ReportsNorm::currentHarmonicsCriteriaText10min() const
{
    // As with the voltage harmonics, the share of order 1 stands for all orders. No share is
    // quoted for the THD here.
    return reportText("The table shows percentages of 10 minute period measurements which are "
                      "within tolerance. At least %1% of harmonics values must be within "
                      "tolerance specified in the table.")
        .arg(currentHarmonicsValueText(Time, 1, 0, 0, kAllSamples, 0));
}

QString ReportsNorm::currentHarmonicsCriteriaText(quint8 averaging, int variant) const
{
    return reportText("The table shows percentages of %1 period measurements which are within "
                      "tolerance. At least %2% of harmonics values must be within tolerance "
                      "specified in the table.")
        .arg(AveragingFormater::toText(averaging),
             currentHarmonicsValueText(Time, 1, 0, variant, kAllSamples, 0));
}

double ReportsNorm::tddValue(const ReportsDataCurrentHarmonics& record, int valueType, int phase,
                             int powerClass) const
{
    // The record keeps one TDD table; a phase it evaluated no values of for the class has none.
    if (valueType != Time && !record.isPhaseEvaluated(phase, powerClass))
        return std::numeric_limits<double>::quiet_NaN();
    return record.tddValue(valueType, phase, 0);
}

QString ReportsNorm::tddValueText(int valueType, int key, int phase, int powerClass) const
{
    const ReportsDataCurrentHarmonics* record = dataSet()->currentHarmonics(key);
    if (!isKeptKind(valueType) || isRequiredShareOfAPhase(valueType, phase))
        return reportNoValueText();
    if (valueType != Time && !dataSet()->isPhaseInMains(phase))
        return reportNoValueText();
    // The verdict knows no power class, so it may be negative for a phase without values in the
    // class. That does no harm, because markExceeded() leaves "---" alone.
    return markedPercent(valueType, tddValue(*record, valueType, phase, powerClass),
                         record->isTddValid(valueType, phase, 0));
}

QString ReportsNorm::tddToleranceRangeText(int key) const
{
    const CommonRepresentations::ToleranceRange range =
        dataSet()->currentHarmonics(key)->tddRange();
    return formatRange(range.lower(), range.upper(), 2);
}

QString ReportsNorm::tddLimitText(int key) const
{
    return formatValue(dataSet()->currentHarmonics(key)->tddRange().upper(), 2);
}

// The first class selects the phases to look at, the second decides whether their values exist.
// For measured values a phase thus has to be evaluated in both before it can fail the check.
bool ReportsNorm::tddWithinLimits(int key, int valueType, const QList<int>& phases,
                                  int valuesPowerClass, int powerClass) const
{
    const ReportsDataCurrentHarmonics* record = dataSet()->currentHarmonics(key);
    for (const int phase : phases) {
        if (record->isPhaseEvaluated(phase, valuesPowerClass)
            && !isNaN(tddValue(*record, valueType, phase, powerClass))
            && !record->isTddValid(valueType, phase, 0))
            return false;
    }
    return true;
}

int ReportsNorm::evaluatedDayCount() const
{
    // The days are counted in the record of key 2 and taken as valid for the whole evaluation.
    return dataSet()->currentHarmonics(kHarmonicsKeyWithAllValues)->dayCount();
}

QString ReportsNorm::criteriaText(const QString& share, const QString& tolerance) const
{
    // Shared by the voltage, flicker and unbalance criteria. Both texts go in with one arg() call,
    // so percent signs in the first cannot disturb the place of the second.
    return reportText("At least %1% of values must be within tolerance %2.").arg(share, tolerance);
}

// ---- flicker ---------------------------------------------------------------------------------

namespace {

// The status that says a phase has flicker values in a power class; every other status leaves its
// measured cells at "---".
constexpr int kFlickerValuesPresent = 0;

QString flickerRange(const ReportsNorm& norm, const ReportsDataPltPst& record, int index)
{
    // Uses the report object for its locale, so that flicker ranges are written like the other
    // ranges.
    const CommonRepresentations::ToleranceRange range = record.tolerance(index);
    return norm.formatRange(range.lower(), range.upper(), 2);
}

} // namespace

QString ReportsNorm::pltValueText(int valueType, int phase, int powerClass) const
{
    // Formatted as a plain number: a GOST report does not turn this share round. The text from the
    // secondary record, in pltSecondaryValueText(), goes through markedPercent() and is turned
    // round there.
    const ReportsDataPltPst* record = dataSet()->plt();
    if (!isKeptKind(valueType) || isRequiredShareOfAPhase(valueType, phase))
        return reportNoValueText();
    if (valueType != Time
        && (!dataSet()->isPhaseInMains(phase)
            || record->status(phase, powerClass) != kFlickerValuesPresent))
        return reportNoValueText();
    QString text = formatValue(record->value(valueType, phase, powerClass), 2);
    markExceeded(record->isCompliant(valueType, phase, powerClass), text);
    return text;
}

QString ReportsNorm::pstValueText(int valueType, int phase, int powerClass) const
{
    const ReportsDataPltPst* record = dataSet()->pst();
    if (!isKeptKind(valueType) || isRequiredShareOfAPhase(valueType, phase))
        return reportNoValueText();
    if (valueType != Time && !dataSet()->isPhaseInMains(phase))
        return reportNoValueText();
    // The short-term record is asked for its status in micro-installation reports only. In other
    // reports a phase without values is recognised by NaN, which formatValue() writes as "---".
    if (dataSet()->isMicroinstallationsNorm()
        && record->status(phase, powerClass) != kFlickerValuesPresent)
        return reportNoValueText();
    QString text = formatValue(record->value(valueType, phase, powerClass), 2);
    markExceeded(record->isCompliant(valueType, phase, powerClass), text);
    return text;
}

QString ReportsNorm::pltSecondaryValueText(int valueType, int phase, int powerClass) const
{
    const ReportsDataPltPst* record = dataSet()->pltSecondary();
    if (!isKeptKind(valueType) || isRequiredShareOfAPhase(valueType, phase))
        return reportNoValueText();
    if (valueType != Time
        && (!dataSet()->isPhaseInMains(phase)
            || record->status(phase, powerClass) != kFlickerValuesPresent))
        return reportNoValueText();
    // This record's share within tolerance is shown by the GOST rule, so 98 within the limits
    // reads 2.00 in such a report. The mark still follows the record's verdict.
    return markedPercent(valueType, record->value(valueType, phase, powerClass),
                         record->isCompliant(valueType, phase, powerClass));
}

QString ReportsNorm::pstSecondaryValueText(int valueType, int phase, int powerClass) const
{
    const ReportsDataPltPst* record = dataSet()->pstSecondary();
    if (!isKeptKind(valueType) || isRequiredShareOfAPhase(valueType, phase))
        return reportNoValueText();
    if (valueType != Time && !dataSet()->isPhaseInMains(phase))
        return reportNoValueText();
    // The same rule as for the primary short-term record: the status counts in micro-installation
    // reports, elsewhere NaN alone tells that a value is missing.
    if (dataSet()->isMicroinstallationsNorm()
        && record->status(phase, powerClass) != kFlickerValuesPresent)
        return reportNoValueText();
    return markedPercent(valueType, record->value(valueType, phase, powerClass),
                         record->isCompliant(valueType, phase, powerClass));
}

QString ReportsNorm::pltToleranceRangeText(int index) const
{
    return flickerRange(*this, *dataSet()->plt(), index);
}

QString ReportsNorm::pstToleranceRangeText(int index) const
{
    return flickerRange(*this, *dataSet()->pst(), index);
}

QString ReportsNorm::pltLimitText(int index) const
{
    return formatValue(dataSet()->plt()->tolerance(index).upper(), 2);
}

QString ReportsNorm::pstLimitText(int index) const
{
    return formatValue(dataSet()->pst()->tolerance(index).upper(), 2);
}

QString ReportsNorm::pltSecondaryToleranceRangeText(int index) const
{
    return flickerRange(*this, *dataSet()->pltSecondary(), index);
}

QString ReportsNorm::pstSecondaryToleranceRangeText(int index) const
{
    return flickerRange(*this, *dataSet()->pstSecondary(), index);
}

QString ReportsNorm::pltSecondaryLimitText(int index) const
{
    // Unlike the limits of the primary records, these get a plus sign in a GOST report.
    return formatValue(dataSet()->pltSecondary()->tolerance(index).upper(), 2, isGost());
}

QString ReportsNorm::pstSecondaryLimitText(int index) const
{
    return formatValue(dataSet()->pstSecondary()->tolerance(index).upper(), 2, isGost());
}

// One check for all four flicker records, as the record is passed in. A phase fails when it
// exists, has values and one of them lies outside its limit; the status must be tested first,
// since only then does the value mean anything.
bool ReportsNorm::flickerWithinLimits(const ReportsDataPltPst& record, int valueType,
                                      const QList<int>& phases, int powerClass) const
{
    // A phase the mains system lacks has no flicker of its own: whatever the record holds for it
    // neither passes nor fails the recording.
    for (const int phase : phases) {
        if (dataSet()->isPhaseInMains(phase)
            && record.status(phase, powerClass) == kFlickerValuesPresent
            && !isNaN(record.value(valueType, phase, powerClass))
            && !record.isCompliant(valueType, phase, powerClass))
            return false;
    }
    return true;
}

QString ReportsNorm::rangeCriteriaText(const QString& share, const QString& range,
                                       const QString& outerRange) const
{
    // The two sentences are separate catalogue entries joined by a blank. The second names the
    // outer range, which all values must keep.
    return criteriaText(share, range) + QStringLiteral(" ")
        + reportText("All values must be in the range %1.").arg(outerRange);
}

// ---- unbalance -------------------------------------------------------------------------------

QString ReportsNorm::unbalanceNegativeValueText(int valueType, int band, int powerClass) const
{
    const ReportsDataAsymmetry* record = dataSet()->unbalanceNegative();
    // A band that does not apply hides every type, the required share included. The zero-sequence
    // text below treats that share differently.
    if (!isKeptKind(valueType) || !record->isApplicable(band))
        return reportNoValueText();
    return markedPercent(valueType, record->value(valueType, band, powerClass),
                         record->isValid(valueType, band, powerClass));
}

QString ReportsNorm::unbalanceZeroValueText(int valueType, int band, int powerClass) const
{
    const ReportsDataAsymmetry* record = dataSet()->unbalanceZero();
    // The required share is shown even if the band does not apply; share within limits and largest
    // value are not.
    if (!isKeptKind(valueType) || (!record->isApplicable(band) && valueType != Time))
        return reportNoValueText();
    return markedPercent(valueType, record->value(valueType, band, powerClass),
                         record->isValid(valueType, band, powerClass));
}

bool ReportsNorm::unbalanceWithinLimitsOrMissing(const ReportsDataAsymmetry& record, int band,
                                                 int valueType, int powerClass) const
{
    // The zero-sequence record shows its required share even without the band.
    const bool shownWithoutBand = &record == dataSet()->unbalanceZero() && valueType == Time;
    const bool missing = (!record.isApplicable(band) && !shownWithoutBand)
        || isNaN(record.value(valueType, band, powerClass));
    return missing || record.isValid(valueType, band, powerClass);
}

QString ReportsNorm::unbalanceNegativeToleranceRangeText(int band, int powerClass) const
{
    const ReportsDataAsymmetry* record = dataSet()->unbalanceNegative();
    if (!record->isApplicable(band))
        return reportNoValueText();
    // The range is looked up by band and power class, after the band is known to apply.
    const CommonRepresentations::ToleranceRange range = record->range(band, powerClass);
    return formatRange(range.lower(), range.upper(), 2);
}

QString ReportsNorm::unbalanceNegativeLimitText(int band, int powerClass) const
{
    const ReportsDataAsymmetry* record = dataSet()->unbalanceNegative();
    if (!record->isApplicable(band))
        return reportNoValueText();
    return formatValue(record->range(band, powerClass).upper(), 2, isGost());
}

QString ReportsNorm::unbalanceZeroLimitText(int band, int powerClass) const
{
    const ReportsDataAsymmetry* record = dataSet()->unbalanceZero();
    if (!record->isApplicable(band))
        return reportNoValueText();
    return formatValue(record->range(band, powerClass).upper(), 2, isGost());
}

QString ReportsNorm::unbalanceCriteriaText(int band, int powerClass) const
{
    // Both parts come from the negative-sequence record and use the same band and class, so the
    // share and the range in the sentence belong together.
    return criteriaText(unbalanceNegativeValueText(Time, band, powerClass),
                        unbalanceNegativeToleranceRangeText(band, powerClass));
}

QString ReportsNorm::microinstallationUnbalanceText(const QString& percentile) const
{
    return reportText("The table shows percentile (%1%) and maximum value of voltage unbalance "
                      "U0/U1.")
        .arg(percentile);
}

// ---- GOST event counts -----------------------------------------------------------------------

int ReportsNorm::gostEventCount(int kind, int row, int column) const
{
    // The tables hold the voltage and duration classes of their kind only: any other class has
    // no events.
    if (!voltageRangeIds(kind).contains(row) || !durationRangeIds(kind).contains(column))
        return 0;
    // The kind selects the table: 0 for surges, 1 for dips and 4 for interruptions, as the three
    // texts below pass it.
    return voltageEventCount(*dataSet()->voltageEventTables(), kind, row, column);
}

QString ReportsNorm::gostSurgeCountText(int row, int column) const
{
    // Clamped before the cast to an unsigned number, as a negative count would otherwise print as
    // a very large one. Zero is printed as a count and not as "---".
    return m_locale.toString(uint(qMax(0, gostEventCount(0, row, column))));
}

QString ReportsNorm::gostDipCountText(int row, int column) const
{
    return m_locale.toString(uint(qMax(0, gostEventCount(1, row, column))));
}

QString ReportsNorm::gostInterruptionCountText(int row, int column) const
{
    return m_locale.toString(uint(qMax(0, gostEventCount(4, row, column))));
}

// ---- measurement uncertainty ---------------------------------------------------------------

QString ReportsNorm::analyzerCharacteristicText(int kind) const
{
    const ReportsAnalyzerCharacteristics* record =
        dataSet()->analyzerCharacteristics(dataSet()->user().analyzerName());
    // An analyzer without known characteristics shows "---". classCharacteristicText() leaves its
    // cell empty instead, as the class is an entry the user may not have made.
    return record ? characteristicText(kind, *record) : reportNoValueText();
}

QString ReportsNorm::classCharacteristicText(int kind) const
{
    const ReportsAnalyzerCharacteristics* record = dataSet()->analyzerCharacteristics(
        m_reportsData->standardReportAdditionalData().analyzerClass());
    return record ? characteristicText(kind, *record) : QString();
}

QString ReportsNorm::characteristicText(int kind, const ReportsAnalyzerCharacteristics& record)
{
    // The figures as they are given: their shortest form, not six significant digits.
    const auto number = [](double value) {
        // QString::number() writes a decimal point in every language, so these figures do not
        // follow the report's locale. The shortest form prints 0.1 as "0.1" and does not pad it
        // with zeros.
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    };
    const auto plusMinus = [&](double value) {
        return QStringLiteral("&plusmn;%1").arg(number(value));
    };
    // The first number of the pair is the bound from which or below which the rule holds, the
    // second the uncertainty itself. For the pair 1 and 5 the total reads: from 1% of the nominal
    // voltage on, 5% of the measured value.
    const auto range = [&](const char* msgid, const ReportsAnalyzerCharacteristics::Range& pair) {
        return reportText(msgid).arg(number(pair.first), number(pair.second));
    };
    // Kinds 0 to 2, 6 and 7 are a bare figure, 3 to 5 a rule with a bound, and 8 to 10 a figure
    // relative to the nominal voltage. The results are HTML and must not be escaped; an unknown
    // kind gives an empty text.
    switch (kind) {
    case 0: return plusMinus(record.voltageUncertainty());
    case 1: return plusMinus(record.frequencyUncertainty());
    case 2: return plusMinus(record.unbalanceUncertainty());
    case 3:
        return range("K<sub>U</sub> &ge; &plusmn;%1% U<sub>nom</sub> : &plusmn;%2% * K<sub>U</sub>",
                     record.harmonicsTotalRange());
    case 4:
        return range("K<sub>U</sub> (n) &lt; &plusmn;%1% U<sub>nom</sub> : &plusmn;%2% * "
                     "U<sub>nom</sub>",
                     record.harmonicsLowRange());
    case 5:
        return range("K<sub>U</sub> (n) &ge; &plusmn;%1% U<sub>nom</sub> : &plusmn;%2% * "
                     "K<sub>U</sub> (n)",
                     record.harmonicsHighRange());
    case 6: return plusMinus(record.flickerLongUncertainty());
    case 7: return plusMinus(record.flickerShortUncertainty());
    case 8: return reportText("&plusmn;%1 U<sub>nom</sub>").arg(number(record.swellUncertainty()));
    case 9: return reportText("&plusmn;%1 U<sub>nom</sub>").arg(number(record.dipUncertainty()));
    case 10:
        return reportText("&plusmn;%1 U<sub>nom</sub>")
            .arg(number(record.interruptionUncertainty()));
    default: return QString();
    }
}

// ---- events ----------------------------------------------------------------------------------

QString ReportsNorm::eventsStatisticsValueText(int eventType, int quantity, int channel,
                                               int powerClass) const
{
    const ReportsDataAdditional* record = dataSet()->additional();
    // The availability is tested first, so the record is not asked about a channel the class does
    // not have. A type without events has no extreme and no duration to show.
    if (!isChannelAvailable(channel, powerClass)
        || record->count(eventType, channel, powerClass) == 0)
        return reportNoValueText();
    if (quantity != kQuantityExtreme && quantity != kQuantityDuration) {
        qWarning("quantity not handled: %d", quantity);
        return QString();
    }
    const double value = record->value(eventType, quantity, channel, powerClass);
    // The largest double serves as the mark that no extreme was found, and it must not reach the
    // report as a number. For a duration, zero has that role in the test that follows.
    if (quantity == kQuantityExtreme && value == std::numeric_limits<double>::max())
        return reportNoValueText();
    if (quantity == kQuantityDuration && value == 0.0)
        return reportNoValueText();
    return formatValue(value, 2);
}

QString ReportsNorm::eventsStatisticsCountText(int eventType, int channel, int powerClass) const
{
    const ReportsDataAdditional* record = dataSet()->additional();
    if (!isChannelAvailable(channel, powerClass))
        return reportNoValueText();
    // An available channel without events shows 0, whereas the value cells beside it show "---".
    return QStringLiteral("%1").arg(record->count(eventType, channel, powerClass));
}

QString ReportsNorm::eventsStatisticsCellText(int eventType, int powerClass, int valueInterval,
                                              int durationInterval) const
{
    const ReportsDataAdditional* record = dataSet()->additional();
    const QList<ReportsDataAdditional::Interval> values =
        record->voltageIntervals(eventType, powerClass);
    const QList<ReportsDataAdditional::Interval> durations =
        record->durationIntervals(eventType, powerClass);
    int count = 0;
    // Both indexes are tested against the lists of this event type and class before at() is used,
    // which requires a valid index. A cell outside the lists counts no events and shows 0.
    if (valueInterval >= 0 && valueInterval < values.size() && durationInterval >= 0
        && durationInterval < durations.size())
        count = record->eventCount(eventType, powerClass, values.at(valueInterval),
                                   durations.at(durationInterval));
    return m_locale.toString(uint(qMax(0, count)));
}

QString ReportsNorm::eventsStatisticsValueBoundText(int eventType, int powerClass, int interval,
                                                    bool lower, int decimals) const
{
    const QList<ReportsDataAdditional::Interval> values =
        dataSet()->additional()->voltageIntervals(eventType, powerClass);
    // Outside the list there is no heading to write, so the text is empty and not "---".
    if (interval < 0 || interval >= values.size())
        return QString();
    const ReportsDataAdditional::Interval& bounds = values.at(interval);
    return formatNumber(lower ? bounds.lower() : bounds.upper(), decimals);
}

QString ReportsNorm::eventsStatisticsDurationBoundText(int eventType, int powerClass, int interval,
                                                       bool lower, int decimals) const
{
    // Works like the voltage bounds above but on the duration intervals, whose number can differ
    // for the same event type.
    const QList<ReportsDataAdditional::Interval> durations =
        dataSet()->additional()->durationIntervals(eventType, powerClass);
    if (interval < 0 || interval >= durations.size())
        return QString();
    const ReportsDataAdditional::Interval& bounds = durations.at(interval);
    return formatNumber(lower ? bounds.lower() : bounds.upper(), decimals);
}

QString ReportsNorm::longestEventDurationText(int powerClass) const
{
    const ReportsDataAdditional* record = dataSet()->additional();
    double longest = 0.0;
    // The three phases are looked at one by one, and both kinds of interruption count: durations
    // of 0.5 and 190 give 190.00. Missing values are skipped explicitly, and since the search
    // starts at zero, a result of zero means that there was no interruption.
    for (const int phase : {1, 2, 4}) {
        if (!dataSet()->isPhaseInMains(phase))
            continue;
        for (const int type : {kEventLongInterruption, kEventShortInterruption}) {
            const double duration = record->value(type, kQuantityDuration, phase, powerClass);
            if (!isNaN(duration) && duration > longest)
                longest = duration;
        }
    }
    if (longest == 0.0)
        return reportNoValueText();
    return formatValue(longest, 2);
}

bool ReportsNorm::hasPolyphaseEvents() const
{
    const ReportsDataSet* set = dataSet();
    // The Ecuadorian report is left out of the second condition only. It still has these events if
    // one of the other two conditions holds.
    return set->hasExtendedVoltageHarmonics() || (set->hasFrequencyNoSync() && !set->isEcuadorian())
        || set->hasVoltagePercentile();
}

// ---- power -----------------------------------------------------------------------------------

namespace {

// The records keep no values of the unknown channel (no channel at all): a cell of it has no
// value, and asking a record for it is a wrong call the record warns of.
bool isUnknownChannel(int channel)
{
    return channel == Vtl15::MeasureChannel_Unknown;
}

} // namespace

bool ReportsNorm::hasPowerValues(int channel, int powerClass) const
{
    // Tested before any record is asked, and before callers narrow the channel to a quint8, where
    // an invalid code could turn into a valid one.
    if (isUnknownChannel(channel))
        return false;
    // Split classes: the phase of the power channel among the evaluated channels of the class,
    // with N and the total only in polyphase systems.
    return powerClass == kAllSamples
        ? dataSet()->measurementStatistics()->isValid()
        : dataSet()
              ->microinstallationPhases(powerClass, isPolyphaseSystem())
              .contains(phaseOfPowerChannel(channel));
}

QString ReportsNorm::powerValueText(int kind, int channel, quint8 averaging, int powerClass) const
{
    if (!hasPowerValues(channel, powerClass))
        return reportNoValueText();
    const ReportsDataPower* record = dataSet()->measurementStatistics();
    // This quantity has its own record and its own texts, so asking for it here is logged as a
    // mistake. The test stands before the range check, which would let it pass or reject it
    // silently.
    if (kind == ReportsDataPower::Power_Factor) {
        qWarning("value not handled %d", kind);
        return QString();
    }
    if (kind < 0 || kind >= ReportsDataPower::kQuantitySlots)
        return QString();
    try {
        // The record throws for a combination of channel and averaging it has no slot for; the
        // report shows that as a missing value.
        return formatValue(record->value(kind, quint8(channel), averaging, powerClass), 2);
    } catch (const std::out_of_range&) {
        return reportNoValueText();
    }
}

QString ReportsNorm::chilePowerValueText(int kind, int channel) const
{
    if (isUnknownChannel(channel))
        return reportNoValueText();
    constexpr double kKilo = 0.001;
    const ReportsDataPower* record = dataSet()->measurementStatistics();
    // Validity is tested before the quantity, so an unsupported quantity shows "---" while there
    // are no data and an empty text once there are.
    if (!record->isValid())
        return reportNoValueText();
    if (kind != ReportsDataPower::Power_S && kind != ReportsDataPower::Power_Positive_P10min
        && kind != ReportsDataPower::Power_Negative_P10min)
        return QString();
    // The values are scaled to thousands and read for ten-minute averaging over the whole
    // recording. NaN survives the multiplication and still reads "---".
    return formatValue(
        record->value(kind, quint8(channel), Vtl15::Averaging_10min, kAllSamples) * kKilo, 2);
}

QString ReportsNorm::chileValueText(int channel) const
{
    if (isUnknownChannel(channel))
        return reportNoValueText();
    const ReportsDataChannelValues* record = dataSet()->channelValues();
    if (!record->isValid())
        return reportNoValueText();
    return formatValue(record->value(quint8(channel)), 2);
}

QString ReportsNorm::powerFactorThresholdText() const
{
    const ReportsDataPowerFactor* record = dataSet()->powerFactor();
    // A threshold of zero or any other number is shown; whether one exists is asked separately and
    // not read from the figure.
    if (!record->hasThreshold())
        return reportNoValueText();
    return formatValue(record->threshold(), 2);
}

QString ReportsNorm::powerFactorValueText() const
{
    const ReportsDataPowerFactor* record = dataSet()->powerFactor();
    // The measured power factor is shown only when there is a threshold to compare it with;
    // powerFactorValue() returns it in any case.
    if (!record->hasThreshold())
        return reportNoValueText();
    QString text = formatValue(record->value(), 2);
    markExceeded(record->isCompliant(), text);
    return text;
}

double ReportsNorm::powerFactorValue() const
{
    return dataSet()->powerFactor()->value();
}

bool ReportsNorm::powerFactorWithinLimits() const
{
    return dataSet()->powerFactor()->isCompliant();
}

QString ReportsNorm::tangentLimitText(int type, int powerClass) const
{
    const double limit = dataSet()->pairedValues()->limit(type, powerClass);
    // A limit of zero means that none was set. tangentValueText() reads it the same way and then
    // marks nothing.
    if (limit == 0.0 || isNaN(limit))
        return reportNoValueText();
    return formatValue(limit, 2);
}

QString ReportsNorm::tangentValueText(int type, int channel, int powerClass) const
{
    if (isUnknownChannel(channel))
        return reportNoValueText();
    const ReportsDataTangentPhi* record = dataSet()->pairedValues();
    // The whole recording needs a valid record, a power class needs the phase behind the power
    // channel. Channel 5, for example, depends on phase 2.
    const bool available = powerClass == kAllSamples
        ? record->isValid()
        : isChannelAvailable(phaseOfPowerChannel(channel), powerClass);
    if (!available)
        return reportNoValueText();
    if (type < 0 || type > 3) {
        qWarning("value not handled %d", type);
        return QString();
    }
    const double value = record->value(type, powerClass, quint8(channel));
    const double limit = record->limit(type, powerClass);
    bool within = true;
    // Types 0 and 2 have an upper limit, types 1 and 3 a negative lower one. With a limit of 0.4,
    // a value of 0.5 exceeds type 0. With -0.4, a value of 0.3 counts as -0.3 for type 1 and
    // passes, while 0.5 counts as -0.5 and fails. Without a usable limit or value the result stays
    // within.
    if (!isNaN(limit) && !isNaN(value) && limit != 0.0)
        within = (type == 0 || type == 2) ? limit >= value : limit <= -std::abs(value);
    // Types 1 and 3 are printed as negative numbers, to match the sign of their limit and the
    // comparison above.
    QString text = (type == 0 || type == 2) ? formatValue(value, 2) : formatNegated(value, 2);
    markExceeded(within, text);
    return text;
}

// ---- rapid voltage changes -------------------------------------------------------------------

QString ReportsNorm::rvcCountText(int channel, int powerClass) const
{
    if (!isChannelAvailable(channel, powerClass))
        return reportNoValueText();
    // An available channel without any change shows 0, since the guard above concerns the channel
    // and not the count.
    return formatValue(dataSet()->eventRanges()->count(channel, powerClass), 0);
}

QString ReportsNorm::rvcVoltageText(int channel, int powerClass) const
{
    if (!isChannelAvailable(channel, powerClass))
        return reportNoValueText();
    return formatValue(dataSet()->eventRanges()->maxDeltaU(channel, powerClass), 2);
}

QString ReportsNorm::rvcDurationText(int channel, int powerClass) const
{
    if (!isChannelAvailable(channel, powerClass))
        return reportNoValueText();
    return formatValue(dataSet()->eventRanges()->maxDurationSeconds(channel, powerClass), 2);
}

int ReportsNorm::rvcEventLimit() const
{
    // hasLimitsNotSpecified() alone is not enough: an Ecuadorian report keeps the higher limit of
    // 24.
    return dataSet()->hasLimitsNotSpecified() && !dataSet()->isEcuadorian() ? kRvcLimitUnspecified
                                                                            : kRvcLimit;
}

QString ReportsNorm::rvcDayCountText(const QMap<QPair<int, int>, int>& dayCounts, int channel,
                                     int powerClass) const
{
    if (!isChannelAvailable(channel, powerClass))
        return reportNoValueText();
    // The counts are kept by channel and power class in this order. A pair that is not in the map
    // had no changes that day and counts as 0, which is within the limit.
    const int count = dayCounts.value(qMakePair(channel, powerClass), 0);
    QString text = QStringLiteral("%1").arg(count);
    // A count equal to the limit is still allowed: 24 stays plain and 25 is marked, or 12 and 13
    // under the lower limit.
    markExceeded(count <= rvcEventLimit(), text);
    return text;
}

QString ReportsNorm::rvcDayCountPlainText(const QMap<QPair<int, int>, int>& dayCounts, int channel,
                                          int powerClass) const
{
    const bool skipTest = channel == 0 && powerClass == kAllSamples;
    if (!skipTest && !isChannelAvailable(channel, powerClass))
        return reportNoValueText();
    // Printed without a comparison with rvcEventLimit(), for places where the count is information
    // and not a verdict.
    return QStringLiteral("%1").arg(dayCounts.value(qMakePair(channel, powerClass), 0));
}

// ---- control signals -------------------------------------------------------------------------

QString ReportsNorm::controlSignalValueText(int valueType, int phase, int signal) const
{
    const ReportsDataControlSignalsAll* record = dataSet()->controlSignals();
    if (!record->available())
        return reportNoValueText();
    const ReportsDataControlSignal data = record->signal(signal);
    // Asked before the value is read, so that a phase or type the signal does not hold becomes
    // "---" here and does not depend on an exception.
    if (!data.contains(valueType, phase))
        return reportNoValueText();
    try {
        QString text = formatValue(data.value(valueType, phase), 2);
        // The verdict belongs to the signal and the value type and not to the phase, so if it is
        // negative, every phase of that type is marked.
        markExceeded(data.isValid(valueType), text);
        return text;
    } catch (const std::out_of_range&) {
        return reportNoValueText();
    }
}

QString ReportsNorm::controlSignalLimitText(int signal) const
{
    const ReportsDataControlSignalsAll* record = dataSet()->controlSignals();
    if (!record->available())
        return reportNoValueText();
    // The percentage of this one signal; controlSignalsRequiredShareText() gives the one that
    // holds for the whole record.
    return formatValue(record->signal(signal).requiredPercentage(), 2);
}

QString ReportsNorm::controlSignalFrequencyText(int signal) const
{
    const ReportsDataControlSignalsAll* record = dataSet()->controlSignals();
    // Without control signal data the dashes take the place of the number, and the colon and the
    // unit around it remain.
    const QString frequency = record->available()
        ? formatNumber(record->signal(signal).frequency(), 0)
        : reportNoValueText();
    return reportText(": %1Hz").arg(frequency);
}

QString ReportsNorm::controlSignalToleranceRangeText(int signal) const
{
    const ReportsDataControlSignalsAll* record = dataSet()->controlSignals();
    if (!record->available())
        return reportNoValueText();
    const CommonRepresentations::ToleranceRange range = record->signal(signal).range();
    return formatRange(range.lower(), range.upper(), 2);
}

QString ReportsNorm::controlSignalsRequiredShareText() const
{
    const ReportsDataControlSignalsAll* record = dataSet()->controlSignals();
    if (!record->available())
        return reportNoValueText();
    return formatValue(record->requiredPercentage(), 2);
}

QString ReportsNorm::controlSignalsCriteriaText() const
{
    // Frequency 1 of the sentence is signal 0 and Frequency 2 is signal 1.
    return reportText("At least %1% of values must be within tolerance %2V for Frequency 1 and "
                      "%3V for Frequency 2.")
        .arg(controlSignalsRequiredShareText(), controlSignalToleranceRangeText(0),
             controlSignalToleranceRangeText(1));
}

bool ReportsNorm::controlSignalsWithinLimits(int valueType, const QList<int>& phases,
                                             const QList<int>& signalList) const
{
    const ReportsDataControlSignalsAll* record = dataSet()->controlSignals();
    for (const int signal : signalList) {
        const ReportsDataControlSignal data = record->signal(signal);
        // A negative verdict alone does not fail the check: it counts once at least one of the
        // given phases has a value of that type. A signal without values therefore passes.
        if (data.isValid(valueType))
            continue;
        for (const int phase : phases) {
            if (data.contains(valueType, phase) && !isNaN(data.value(valueType, phase)))
                return false;
        }
    }
    return true;
}

} // namespace Reports
