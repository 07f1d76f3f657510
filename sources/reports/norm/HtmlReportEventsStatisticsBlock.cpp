/*
 * Builds the tables that count swells, dips and interruptions by voltage class and duration class,
 * for the power class of the block. htmlTemplate() starts from one fixed text, adds the dip rows
 * and cuts the sections that the properties of the data set do not call for. fillValues() runs in
 * the constructor and supplies the headings and counts, those of cut sections included. Bounds and
 * counts are addressed by position, so the key lists here must keep the order of the intervals in
 * the data set's additional data.
 */
#include "HtmlReportEventsStatisticsBlock.h"

#include "DoubleInterval.h"
#include "HtmlBlockEditing.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataAdditional.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"

#include <cmath>

namespace Reports {
namespace {

constexpr int kTitlePointSize = 16;
constexpr int kBoxWidthPx = 1210;
// Event type codes as the data set and the norm's text methods take them; they are not
// consecutive, so they cannot serve as list positions.
constexpr int kSwell = 0;
constexpr int kDip = 1;
constexpr int kInterruption = 4;
// Power class whose block, in a micro-installations report, ends without the closing rule.
// htmlTemplate() cuts from the last hr tag, as the table headings contain the same tag, and marker
// 24 goes with it. The rule lies outside the sections, so it is there whatever has been cut.
constexpr int kSuspension = 1;
// With the 'g' format a bound is printed without trailing zeros: 5.0 appears as 5 and 4.5 as 4.5.
constexpr int kSignificantDigits = 6;

// The page-break markers are numbered 00 to 24 in text order; 11 to 14 are absent here because
// dipRows() writes them. Each pair of section markers encloses whole rows of an outer table whose
// own tags lie outside the pair, so cutting a section leaves the tables balanced. The extended and
// the basic interruptions share one outer table. A placeholder added here needs a value in
// fillValues() under the same spelling.
const char* const kTemplate =
    "<!-- PAGE_BREAK_LITE_00=000 --><table width=\"100%\" border=\"0\" cellspacing=\"0\">"
    "<tr><td><table width=\"100%\" border=\"0\" cellspacing=\"0\" style=\"margin-bottom:-4;\">"
    "<tr><td class=\"t1\">##TITLE##</td></tr><!-- PAGE_BREAK_INFO_01=##TITLE_HEIGHT## -->"
    "</table></td></tr>"
    "##STATISTICS_SWELLS_START##<!-- EVENT STATISTICS - SWELLS -->"
    "<tr><td><table width=\"100%\" border=\"0\" cellspacing=\"0\">"
    "<tr><td colspan=\"4\" class=\"t2\">##LABEL_SWELLS##</td></tr>"
    "<!-- PAGE_BREAK_INFO_02=016 -->"
    "<tr class=\"darkbgrow\"><td width=\"25%\" class=\"label\" rowspan=\"2\">"
    "##LABEL_SWELLS_VALUE##</td><td width=\"75%\" colspan=\"3\" align=\"center\" "
    "class=\"label\">##LABEL_SWELLS_DURATION##<hr size=\"1\"></td></tr>"
    "<!-- PAGE_BREAK_INFO_03=028 -->"
    "<tr class=\"darkbgrow\">"
    "<td width=\"25%\" align=\"center\" class=\"label\">##LABEL_SWELLS_0001_0050_DURATION##</td>"
    "<td width=\"25%\" align=\"center\" class=\"label\">##LABEL_SWELLS_0050_0500_DURATION##</td>"
    "<td width=\"25%\" align=\"center\" class=\"label\">##LABEL_SWELLS_0500_6000_DURATION##</td>"
    "</tr><!-- PAGE_BREAK_INFO_04=014 -->"
    "<tr class=\"value\"><td class=\"label\">##LABEL_SWELLS_120_XXX_RANGE##</td>"
    "<td align=\"center\" class=\"value\">##LABEL_SWELLS_120_XXX_0001_0050_COUNT##</td>"
    "<td align=\"center\" class=\"value\">##LABEL_SWELLS_120_XXX_0050_0500_COUNT##</td>"
    "<td align=\"center\" class=\"value\">##LABEL_SWELLS_120_XXX_0500_6000_COUNT##</td>"
    "</tr><!-- PAGE_BREAK_INFO_05=014 -->"
    "<tr class=\"value\"><td class=\"label\">##LABEL_SWELLS_110_120_RANGE##</td>"
    "<td align=\"center\" class=\"value\">##LABEL_SWELLS_110_120_0001_0050_COUNT##</td>"
    "<td align=\"center\" class=\"value\">##LABEL_SWELLS_110_120_0050_0500_COUNT##</td>"
    "<td align=\"center\" class=\"value\">##LABEL_SWELLS_110_120_0500_6000_COUNT##</td>"
    "</tr><!-- PAGE_BREAK_INFO_06=014 -->"
    "</table></td></tr>##STATISTICS_SWELLS_STOP##</table>"
    "<!-- PAGE_BREAK_LITE_07=000 -->"
    "<table width=\"100%\" border=\"0\" cellspacing=\"0\" colspan=\"100%\">"
    "##STATISTICS_DIPS_START##<!-- EVENT STATISTICS - DIPS -->"
    "<tr><td><table width=\"100%\" border=\"0\" cellspacing=\"0\">"
    "<tr><td colspan=\"6\" class=\"t2\">##LABEL_DIPS##</td></tr>"
    "<!-- PAGE_BREAK_INFO_08=016 -->"
    "<tr class=\"darkbgrow\"><td width=\"25%\" class=\"label\" rowspan=\"2\">"
    "##LABEL_RESIDUAL_VOLTAGE##</td><td width=\"75%\" colspan=\"5\" align=\"center\" "
    "class=\"label\">##LABEL_DURATION_S##<hr size=\"1\"></td></tr>"
    "<!-- PAGE_BREAK_INFO_09=028 -->"
    "<tr class=\"darkbgrow\">"
    "<td width=\"15%\" align=\"center\" class=\"label\">##LABEL_DIPS_0001_0020_DURATION##</td>"
    "<td width=\"15%\" align=\"center\" class=\"label\">##LABEL_DIPS_0020_0050_DURATION##</td>"
    "<td width=\"15%\" align=\"center\" class=\"label\">##LABEL_DIPS_0050_0100_DURATION##</td>"
    "<td width=\"15%\" align=\"center\" class=\"label\">##LABEL_DIPS_0100_0500_DURATION##</td>"
    "<td width=\"15%\" align=\"center\" class=\"label\">##LABEL_DIPS_0500_6000_DURATION##</td>"
    "</tr><!-- PAGE_BREAK_INFO_10=014 -->"
    "##DIP_ROWS##"
    "</table></td></tr>##STATISTICS_DIPS_STOP##</table>"
    "<!-- PAGE_BREAK_LITE_15=000 -->"
    "<table width=\"100%\" border=\"0\" cellspacing=\"0\" colspan=\"100%\">"
    "##STATISTICS_INTERRUPTIONS_EXTENDED_START##"
    "<!-- EVENT STATISTICS - INTERRUPTIONS (EXTENDED)-->"
    "<tr><td><table width=\"100%\" border=\"0\" cellspacing=\"0\">"
    "<tr><td colspan=\"6\" class=\"t2\">##LABEL_INTERRUPTIONS##</td></tr>"
    "<!-- PAGE_BREAK_INFO_16=016 -->"
    "<tr class=\"darkbgrow\"><td width=\"25%\" class=\"label\" rowspan=\"2\">"
    "##LABEL_RESIDUAL_VOLTAGE##</td><td width=\"75%\" colspan=\"5\" align=\"center\" "
    "class=\"label\">##LABEL_INTERRUPTIONS_EXTENDED_DURATION_LABEL##<hr size=\"1\"></td></tr>"
    "<!-- PAGE_BREAK_INFO_17=028 -->"
    "<tr class=\"darkbgrow\">"
    "<td width=\"15%\" align=\"center\" class=\"label\">"
    "##LABEL_INTERRUPTIONS_EXTENDED_0000_0001_DURATION##</td>"
    "<td width=\"15%\" align=\"center\" class=\"label\">"
    "##LABEL_INTERRUPTIONS_EXTENDED_0001_0030_DURATION##</td>"
    "<td width=\"15%\" align=\"center\" class=\"label\">"
    "##LABEL_INTERRUPTIONS_EXTENDED_0030_1200_DURATION##</td>"
    "<td width=\"15%\" align=\"center\" class=\"label\">"
    "##LABEL_INTERRUPTIONS_EXTENDED_1200_2400_DURATION##</td>"
    "<td width=\"15%\" align=\"center\" class=\"label\">"
    "##LABEL_INTERRUPTIONS_EXTENDED_2400_XXXX_DURATION##</td>"
    "</tr><!-- PAGE_BREAK_INFO_18=028 -->"
    "<tr class=\"value\"><td class=\"label\">##LABEL_INTERRUPTIONS_EXTENDED_0_5_RANGE##</td>"
    "<td align=\"center\" class=\"value\">##LABEL_INTERRUPTIONS_EXTENDED_0000_0001_0_5_COUNT##"
    "</td>"
    "<td align=\"center\" class=\"value\">##LABEL_INTERRUPTIONS_EXTENDED_0001_0030_0_5_COUNT##"
    "</td>"
    "<td align=\"center\" class=\"value\">##LABEL_INTERRUPTIONS_EXTENDED_0030_1200_0_5_COUNT##"
    "</td>"
    "<td align=\"center\" class=\"value\">##LABEL_INTERRUPTIONS_EXTENDED_1200_2400_0_5_COUNT##"
    "</td>"
    "<td align=\"center\" class=\"value\">##LABEL_INTERRUPTIONS_EXTENDED_2400_XXXX_0_5_COUNT##"
    "</td>"
    "</tr><!-- PAGE_BREAK_INFO_19=014 -->"
    "</table></td></tr>##STATISTICS_INTERRUPTIONS_EXTENDED_STOP##"
    "##STATISTICS_INTERRUPTIONS_BASIC_START##"
    "<!-- EVENT STATISTICS - INTERRUPTIONS (BASIC) -->"
    "<tr><td><table width=\"100%\" border=\"0\" cellspacing=\"0\">"
    "<tr><td colspan=\"3\" class=\"t2\">##LABEL_INTERRUPTIONS##</td></tr>"
    "<!-- PAGE_BREAK_INFO_20=016 -->"
    "<tr class=\"darkbgrow\"><td width=\"25%\" class=\"label\" rowspan=\"2\">"
    "##LABEL_RESIDUAL_VOLTAGE##</td><td width=\"75%\" colspan=\"2\" align=\"center\" "
    "class=\"label\">##LABEL_DURATION_S##<hr size=\"1\"></td></tr>"
    "<!-- PAGE_BREAK_INFO_21=028 -->"
    "<tr class=\"darkbgrow\">"
    "<td width=\"37.5%\" align=\"center\" class=\"label\">"
    "##INTERRUPTIONS_BASIC_0000_0180_DURATION##</td>"
    "<td width=\"37.5%\" align=\"center\" class=\"label\">"
    "##INTERRUPTIONS_BASIC_0180_XXXX_DURATION##</td>"
    "</tr><!-- PAGE_BREAK_INFO_22=014 -->"
    "<tr class=\"value\"><td class=\"label\">##LABEL_INTERRUPTIONS_BASIC_0_5_RANGE##</td>"
    "<td align=\"center\" class=\"value\">##LABEL_INTERRUPTIONS_BASIC_0000_0180_0_5_COUNT##</td>"
    "<td align=\"center\" class=\"value\">##LABEL_INTERRUPTIONS_BASIC_0180_XXXX_0_5_COUNT##</td>"
    "</tr><!-- PAGE_BREAK_INFO_23=014 -->"
    "</table></td></tr>##STATISTICS_INTERRUPTIONS_BASIC_STOP##</table>"
    "<hr size=\"1\"><!-- PAGE_BREAK_INFO_24=016 -->";

// The residual-voltage classes of the dip rows and the duration classes of their columns, as the
// placeholders name them.
const QStringList kDipValueClasses = {QStringLiteral("80_90"), QStringLiteral("70_80"),
                                      QStringLiteral("40_70"), QStringLiteral("05_40")};
// In column order, left to right; the index is also the position of the class in the data set's
// list of dip durations.
const QStringList kDipDurationClasses = {QStringLiteral("0001_0020"), QStringLiteral("0020_0050"),
                                         QStringLiteral("0050_0100"), QStringLiteral("0100_0500"),
                                         QStringLiteral("0500_6000")};
// The higher swells come first. Position 0 is the class whose label is built from its lower bound
// alone.
const QStringList kSwellValueClasses = {QStringLiteral("120_XXX"), QStringLiteral("110_120")};
const QStringList kSwellDurationClasses = {QStringLiteral("0001_0050"), QStringLiteral("0050_0500"),
                                           QStringLiteral("0500_6000")};
// Five classes for the extended table and, below, two for the basic one. Both are filled from the
// same interruption intervals, so with one voltage class and two duration classes in the data set
// the last three extended keys receive the no-value text.
const QStringList kExtendedDurationClasses = {
    QStringLiteral("0000_0001"), QStringLiteral("0001_0030"), QStringLiteral("0030_1200"),
    QStringLiteral("1200_2400"), QStringLiteral("2400_XXXX")};
const QStringList kBasicDurationClasses = {QStringLiteral("0000_0180"),
                                           QStringLiteral("0180_XXXX")};

// The four dip rows: the residual-voltage label and five counts each, with their markers.
QString dipRows()
{
    QString rows;
    // Continues the numbering of the fixed text, where the dip heading ends with marker 10 and the
    // next table starts with 15. Four rows use up 11 to 14, so a fifth would need the later
    // markers renumbered.
    int marker = 11;
    for (const QString& valueClass : kDipValueClasses) {
        rows += QStringLiteral("<tr class=\"value\"><td class=\"label\">##LABEL_DIPS_%1_RANGE##"
                               "</td>")
                    .arg(valueClass);
        // The keys made here must equal those that gridKeys() makes for the dips: row 70_80 and
        // column 0050_0100 give LABEL_DIPS_70_80_0050_0100_COUNT in both places.
        for (const QString& durationClass : kDipDurationClasses)
            rows += QStringLiteral("<td align=\"center\" class=\"value\">"
                                   "##LABEL_DIPS_%1_%2_COUNT##</td>")
                        .arg(valueClass, durationClass);
        rows += QStringLiteral("</tr><!-- PAGE_BREAK_INFO_%1=014 -->").arg(marker++);
    }
    return rows;
}

// The count keys of a class grid, row by row.
QStringList gridKeys(const QString& pattern, const QStringList& rows, const QStringList& columns)
{
    // The row is %1 and the column %2, wherever the pattern puts them. The interruption patterns
    // name the duration first, so row 0_5 and column 0000_0180 give
    // LABEL_INTERRUPTIONS_BASIC_0000_0180_0_5_COUNT.
    QStringList keys;
    for (const QString& row : rows) {
        for (const QString& column : columns)
            keys << pattern.arg(row, column);
    }
    return keys;
}

// The wording of an interruption duration class is a catalogue key; a catalogue that lacks it
// leaves the key as it stands.
QString durationClassText(const char* key, const QString& first, const QString& second = QString())
{
    QString text = reportText(key);
    // Unlike arg(), replace() accepts a text without the marks and leaves it unchanged. A class
    // worded by one bound passes no second text, which deletes a %2 if the wording has one.
    text.replace(QStringLiteral("%1"), first);
    text.replace(QStringLiteral("%2"), second);
    return text;
}

// The class at a position, the interval 0 to 0 when the list has none there.
CommonRepresentations::DoubleInterval
classAt(const QList<CommonRepresentations::DoubleInterval>& list, int position)
{
    // Lets a norm with fewer classes than the table has columns still get a heading, where at()
    // would be out of range. Callers pass positions 0 to 4; a negative one is not caught.
    return position < list.size() ? list.at(position) : CommonRepresentations::DoubleInterval();
}

} // namespace

HtmlReportEventsStatisticsBlock::HtmlReportEventsStatisticsBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    // Has to follow the base initialisers, because fillValues() reads the norm and the power
    // class.
    fillValues();
}

QString HtmlReportEventsStatisticsBlock::htmlTemplate() const
{
    QString text = QString::fromUtf8(kTemplate);
    // The dip rows go in before sections are cut and values are filled, so their placeholders are
    // treated like those of the fixed text.
    text.replace(QStringLiteral("##DIP_ROWS##"), dipRows());
    const ReportsDataSet* set = reportsNorm()->reportsData()->dataSet();
    const bool extendedHarmonics = set->hasExtendedVoltageHarmonics();
    const bool microinstallations = set->isMicroinstallationsNorm();
    const bool noSync = set->hasFrequencyNoSync();
    const bool percentile = set->hasVoltagePercentile();
    const bool interval = set->hasFrequencyInterval();
    // Any one of the five properties brings the swells and dips, and each of them also brings an
    // interruption table: extended harmonics and micro-installations the extended one, the other
    // three the basic one. If properties of both groups are set, both tables appear. With none
    // set, all four sections are cut, and the title and the closing rule remain.
    const bool classified =
        extendedHarmonics || noSync || interval || percentile || microinstallations;
    removeHtmlSection(text, QStringLiteral("##STATISTICS_SWELLS_START##"),
                      QStringLiteral("##STATISTICS_SWELLS_STOP##"), !classified);
    removeHtmlSection(text, QStringLiteral("##STATISTICS_DIPS_START##"),
                      QStringLiteral("##STATISTICS_DIPS_STOP##"), !classified);
    removeHtmlSection(text, QStringLiteral("##STATISTICS_INTERRUPTIONS_EXTENDED_START##"),
                      QStringLiteral("##STATISTICS_INTERRUPTIONS_EXTENDED_STOP##"),
                      !(extendedHarmonics || microinstallations));
    removeHtmlSection(text, QStringLiteral("##STATISTICS_INTERRUPTIONS_BASIC_START##"),
                      QStringLiteral("##STATISTICS_INTERRUPTIONS_BASIC_STOP##"),
                      !(noSync || interval || percentile));
    // The suspension block of a micro-installation report is followed by the next power class
    // without a rule between them.
    if (microinstallations && powerClass() == kSuspension)
        text.truncate(text.lastIndexOf(QStringLiteral("<hr size=\"1\">")));
    return text;
}

void HtmlReportEventsStatisticsBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const ReportsDataSet* set = norm.reportsData()->dataSet();
    const int power = powerClass();
    const ReportsDataAdditional* additional = set->additional();
    // The interruption headings are made from the interval numbers themselves, looked up through
    // classAt(); the swell and dip headings go through the norm's bound texts instead.
    const QList<CommonRepresentations::DoubleInterval> interruptionValues =
        additional->voltageIntervals(kInterruption, power);
    const QList<CommonRepresentations::DoubleInterval> interruptionDurations =
        additional->durationIntervals(kInterruption, power);
    const auto valueBound = [&](int type, int position, bool lower, int decimals) {
        return norm.eventsStatisticsValueBoundText(type, power, position, lower, decimals);
    };
    const auto durationBound = [&](int type, int position, bool lower, int decimals) {
        return norm.eventsStatisticsDurationBoundText(type, power, position, lower, decimals);
    };
    // The extended table words its bounds with formatDuration(), while the basic one shows whole
    // seconds through roundedDuration().
    const auto interruptionDuration = [&](int position, bool lower) {
        const CommonRepresentations::DoubleInterval bounds =
            classAt(interruptionDurations, position);
        return norm.formatDuration(lower ? bounds.lower() : bounds.upper());
    };
    const auto roundedDuration = [&](int position, bool lower) {
        const CommonRepresentations::DoubleInterval bounds =
            classAt(interruptionDurations, position);
        // Rounds to the nearest whole second, so 179.6 appears as 180. The conversion to qint64
        // keeps a large bound from being printed with an exponent.
        return QString::number(qint64(std::round(lower ? bounds.lower() : bounds.upper())));
    };

    // The polyphase title needs both the polyphase flag and a mains type other than 1; otherwise
    // the single-phase title is used. The choice affects the title and its height, not the counts.
    const bool polyphase = set->polyphaseEvents() && set->generalInfo().mainsType() != 1;
    const QString title =
        reportText(polyphase ? "ADDITIONAL INFORMATION - POLYPHASE EVENTS STATISTICS"
                             : "ADDITIONAL INFORMATION - SINGLE-PHASE EVENTS STATISTICS");
    // The first duration class of a table includes both ends and the later ones exclude their
    // lower bound, so by the headings a duration on a shared bound belongs to the earlier column.
    const QString closedRange = reportText("%1 &le; t &le; %2");
    const QString openRange = reportText("%1 &lt; t &le; %2");
    const QString dipRange = reportText("%1 &gt; U &ge; %2");
    const QString interruptionRange =
        reportText("U &lt; %1")
            .arg(QString::number(classAt(interruptionValues, 0).upper(), 'g', kSignificantDigits));

    // Collected locally and handed over at the end, so the block's map is replaced as a whole and
    // keeps nothing from an earlier call.
    QMap<QString, QString> values;
    values.insert(QStringLiteral("##TITLE##"), title);
    values.insert(QStringLiteral("##TITLE_HEIGHT##"),
                  textHeight(kTitlePointSize, title, kBoxWidthPx, false));
    values.insert(QStringLiteral("##LABEL_SWELLS##"), reportText("Swells"));
    values.insert(QStringLiteral("##LABEL_SWELLS_DURATION##"), reportText("Duration (s)"));
    values.insert(QStringLiteral("##LABEL_SWELLS_VALUE##"),
                  reportText("Swells value<br>U [%U<sub>nom</sub>]"));
    values.insert(QStringLiteral("##LABEL_DIPS##"), reportText("Dips"));
    values.insert(QStringLiteral("##LABEL_DURATION_S##"), reportText("Duration (s)"));
    values.insert(QStringLiteral("##LABEL_RESIDUAL_VOLTAGE##"),
                  reportText("Residual voltage<br>U [%U<sub>nom</sub>]"));
    values.insert(QStringLiteral("##LABEL_INTERRUPTIONS##"), reportText("Interruptions"));
    values.insert(QStringLiteral("##LABEL_INTERRUPTIONS_EXTENDED_DURATION_LABEL##"),
                  reportText("Duration"));
    // The last argument is the number of decimals, which falls as the durations grow: two at the
    // start of the first class, none in the third. The upper bound of a column and the lower bound
    // of the next use the same number, so a shared bound reads alike in both headings. The dip
    // columns follow the same rule.
    values.insert(
        QStringLiteral("##LABEL_SWELLS_0001_0050_DURATION##"),
        closedRange.arg(durationBound(kSwell, 0, true, 2), durationBound(kSwell, 0, false, 1)));
    values.insert(
        QStringLiteral("##LABEL_SWELLS_0050_0500_DURATION##"),
        openRange.arg(durationBound(kSwell, 1, true, 1), durationBound(kSwell, 1, false, 0)));
    values.insert(
        QStringLiteral("##LABEL_SWELLS_0500_6000_DURATION##"),
        openRange.arg(durationBound(kSwell, 2, true, 0), durationBound(kSwell, 2, false, 0)));
    values.insert(QStringLiteral("##LABEL_SWELLS_120_XXX_RANGE##"),
                  reportText("U &ge; %1").arg(valueBound(kSwell, 0, true, 0)));
    // The larger bound stands on the left, so the upper bound is passed first; dipRange has the
    // same order.
    values.insert(QStringLiteral("##LABEL_SWELLS_110_120_RANGE##"),
                  reportText("%1 &gt; U &gt; %2")
                      .arg(valueBound(kSwell, 1, false, 0), valueBound(kSwell, 1, true, 0)));
    // The position in kDipValueClasses is also the position of the class in the norm: 0 gives the
    // bounds for 80_90 and 3 those for 05_40.
    for (int position = 0; position < kDipValueClasses.size(); ++position)
        values.insert(QStringLiteral("##LABEL_DIPS_%1_RANGE##").arg(kDipValueClasses.at(position)),
                      dipRange.arg(valueBound(kDip, position, false, 0),
                                   valueBound(kDip, position, true, 0)));
    values.insert(
        QStringLiteral("##LABEL_DIPS_0001_0020_DURATION##"),
        closedRange.arg(durationBound(kDip, 0, true, 2), durationBound(kDip, 0, false, 1)));
    values.insert(QStringLiteral("##LABEL_DIPS_0020_0050_DURATION##"),
                  openRange.arg(durationBound(kDip, 1, true, 1), durationBound(kDip, 1, false, 1)));
    values.insert(QStringLiteral("##LABEL_DIPS_0050_0100_DURATION##"),
                  openRange.arg(durationBound(kDip, 2, true, 1), durationBound(kDip, 2, false, 0)));
    values.insert(QStringLiteral("##LABEL_DIPS_0100_0500_DURATION##"),
                  openRange.arg(durationBound(kDip, 3, true, 0), durationBound(kDip, 3, false, 0)));
    values.insert(QStringLiteral("##LABEL_DIPS_0500_6000_DURATION##"),
                  openRange.arg(durationBound(kDip, 4, true, 0), durationBound(kDip, 4, false, 0)));
    values.insert(QStringLiteral("##LABEL_INTERRUPTIONS_BASIC_0_5_RANGE##"), interruptionRange);
    values.insert(QStringLiteral("##LABEL_INTERRUPTIONS_EXTENDED_0_5_RANGE##"), interruptionRange);
    // The basic table is worded from the ends that meet, the upper bound of class 0 and the lower
    // bound of class 1. If both are 180 seconds, the headings read as t up to 180 and t above 180.
    values.insert(QStringLiteral("##INTERRUPTIONS_BASIC_0000_0180_DURATION##"),
                  reportText("t &le; %1").arg(roundedDuration(0, false)));
    values.insert(QStringLiteral("##INTERRUPTIONS_BASIC_0180_XXXX_DURATION##"),
                  reportText("t &gt; %1").arg(roundedDuration(1, true)));
    // The first class is worded by its upper bound and the last, 2400_XXXX, by its lower bound;
    // the three between them take both.
    values.insert(QStringLiteral("##LABEL_INTERRUPTIONS_EXTENDED_0000_0001_DURATION##"),
                  durationClassText("TRANSIENT_INTERRUPTIONS", interruptionDuration(0, false)));
    values.insert(QStringLiteral("##LABEL_INTERRUPTIONS_EXTENDED_0001_0030_DURATION##"),
                  durationClassText("SHORT_TERM_INTERRUPTIONS", interruptionDuration(1, true),
                                    interruptionDuration(1, false)));
    values.insert(QStringLiteral("##LABEL_INTERRUPTIONS_EXTENDED_0030_1200_DURATION##"),
                  durationClassText("LONG_TERM_INTERRUPTIONS", interruptionDuration(2, true),
                                    interruptionDuration(2, false)));
    values.insert(QStringLiteral("##LABEL_INTERRUPTIONS_EXTENDED_1200_2400_DURATION##"),
                  durationClassText("VERY_LONG_TERM_INTERRUPTIONS", interruptionDuration(3, true),
                                    interruptionDuration(3, false)));
    values.insert(QStringLiteral("##LABEL_INTERRUPTIONS_EXTENDED_2400_XXXX_DURATION##"),
                  durationClassText("CATASTROPHIC_INTERRUPTIONS", interruptionDuration(4, true)));

    // The keys are listed in the order in which fillCounts() walks the classes, voltage classes
    // outside and duration classes inside; swapping rows and columns here would put counts into
    // the wrong cells.
    fillCounts(values,
               gridKeys(QStringLiteral("##LABEL_SWELLS_%1_%2_COUNT##"), kSwellValueClasses,
                        kSwellDurationClasses),
               kSwell);
    fillCounts(values,
               gridKeys(QStringLiteral("##LABEL_DIPS_%1_%2_COUNT##"), kDipValueClasses,
                        kDipDurationClasses),
               kDip);
    fillCounts(values,
               gridKeys(QStringLiteral("##LABEL_INTERRUPTIONS_EXTENDED_%2_%1_COUNT##"),
                        {QStringLiteral("0_5")}, kExtendedDurationClasses),
               kInterruption);
    fillCounts(values,
               gridKeys(QStringLiteral("##LABEL_INTERRUPTIONS_BASIC_%2_%1_COUNT##"),
                        {QStringLiteral("0_5")}, kBasicDurationClasses),
               kInterruption);
    mutableValues() = values;
}

void HtmlReportEventsStatisticsBlock::fillCounts(QMap<QString, QString>& values,
                                                 const QStringList& keys, int eventType) const
{
    const ReportsNorm& norm = *reportsNorm();
    const ReportsDataAdditional* additional = norm.reportsData()->dataSet()->additional();
    const int power = powerClass();
    // If either list is empty, no cell is visited and all the keys get the no-value text at the
    // end.
    const int valueClasses = additional->voltageIntervals(eventType, power).size();
    const int durationClasses = additional->durationIntervals(eventType, power).size();
    // Running index over the grid, equal to valueClass * durationClasses + durationClass. For dips
    // with five duration classes, value class 1 and duration class 2 give 1 * 5 + 2 = 7, the key
    // for 70_80 and 0050_0100. The match relies on the data set having as many duration classes as
    // the key grid has columns.
    int pair = 0;
    for (int valueClass = 0; valueClass < valueClasses; ++valueClass) {
        for (int durationClass = 0; durationClass < durationClasses; ++durationClass, ++pair) {
            // Cells beyond the last key are skipped, but the index goes on counting, so the loop
            // that fills up the remaining keys then has nothing left to do.
            if (pair < keys.size())
                values.insert(
                    keys.at(pair),
                    norm.eventsStatisticsCellText(eventType, power, valueClass, durationClass));
        }
    }
    // A cell whose classes the norm does not define shows no value rather than its placeholder.
    for (; pair < keys.size(); ++pair)
        values.insert(keys.at(pair), reportNoValueText());
}

} // namespace Reports
