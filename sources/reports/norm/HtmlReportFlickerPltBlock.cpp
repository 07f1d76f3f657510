/*
 * Builds the fixed HTML template of a flicker section and the values for its placeholders. The
 * constructor calls fillValues(), which hands one set of texts and ReportsNorm member functions to
 * fillFlickerValues(); that method composes the map and stores it in the base class. The footnote
 * goes through the virtual one-argument exceedMarker(), which picks the flicker record, then
 * through the two-argument overload, which tests it. A derived block changes the quantity by
 * supplying other texts and another record.
 */
#include "HtmlReportFlickerPltBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"

namespace Reports {
namespace {

// Every flicker value is read for all samples; only the footnote follows the block's class.
constexpr int kAllSamples = 3;
// These three are value types, passed first to the value lookup; 0 also tells the limit check in
// exceedMarker() what to test.
constexpr int kShareWithinTolerance = 0;
constexpr int kRequiredShareValue = 1;
constexpr int kRequiredShare = 3;
constexpr int kTitlePointSize = 16;
constexpr int kTextPointSize = 12;
constexpr int kBoxWidthPx = 1210;
constexpr int kColumns = 5;
// The third phase has number 4, not 3, so phases are paired with their labels by list position and
// not by the number itself.
const QList<int> kPhases = {1, 2, 4};

// Placeholder names end in ## so that ##VALUE_L1## is not found inside ##VALUE_L1_MAX##. The
// page-break markers 01 and 03 take computed heights because the title and description vary in
// length; the others hold fixed numbers. ##LABEL_MARKER## sits between two rows, so its value has
// to be a whole table row, not cell text.
const char* const kTemplate =
    "<!-- PAGE_BREAK_LITE_00=000 --><table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr><td>"
    "<table width=\"100%\" border=\"0\" cellspacing=\"0\">"
    "<tr><td colspan=\"5\" class=\"t1\">##TITLE##</td></tr>"
    "<!-- PAGE_BREAK_INFO_01=##TITLE_HEIGHT## -->"
    "<tr><td colspan=\"5\" class=\"t2\">##STATISTIC_LABEL##</td></tr>"
    "<!-- PAGE_BREAK_INFO_02=016 -->"
    "<tr><td colspan=\"5\">##LABEL_DESCRIPTION##</td></tr>"
    "<!-- PAGE_BREAK_INFO_03=##DESCRIPTION_HEIGHT## -->"
    "##LABEL_MARKER##"
    "<tr class=\"darkbgrow\"><td class=\"param\" rowspan=\"2\">##LABEL_PARAMETER##</td>"
    "<td rowspan=\"2\" align=\"center\" class=\"tolerance\">##LABEL_TOLERANCE##</td>"
    "<td colspan=\"3\" align=\"center\" class=\"tolerance\">##LABEL_TOLERANCE_VALUES_LABEL##"
    "<hr size=\"1\"></td></tr>"
    "<!-- PAGE_BREAK_INFO_04=028 -->"
    "<tr class=\"darkbgrow\"><td align=\"center\" class=\"tolerance\">##LABEL_L1##</td>"
    "<td align=\"center\" class=\"tolerance\">##LABEL_L2##</td>"
    "<td align=\"center\" class=\"tolerance\">##LABEL_L3##</td></tr>"
    "<!-- PAGE_BREAK_INFO_05=014 -->"
    "<tr class=\"lightgrayrow\"><td class=\"unit\">##LABEL_UNIT##</td>"
    "<td align=\"center\" class=\"tolerance\">##LABEL_NO_UNIT##</td>"
    "<td align=\"center\" class=\"tolerance\">##LABEL_PERCENT##</td>"
    "<td align=\"center\" class=\"tolerance\">##LABEL_PERCENT##</td>"
    "<td align=\"center\" class=\"tolerance\">##LABEL_PERCENT##</td></tr>"
    "<!-- PAGE_BREAK_INFO_06=014 -->"
    "<tr class=\"aligntop\"><td class=\"label\">##LABEL_MEASUREMENTS_PERCENT##</td>"
    "<td align=\"center\" class=\"value\">##VALUE_TOLERANCE##</td>"
    "<td align=\"center\" class=\"value\">##VALUE_L1##</td>"
    "<td align=\"center\" class=\"value\">##VALUE_L2##</td>"
    "<td align=\"center\" class=\"value\">##VALUE_L3##</td></tr>"
    "<!-- PAGE_BREAK_LITE_07=014 -->"
    "<tr><td colspan=\"5\" class=\"t2\">##LABEL_MEASUREMENTS##</td></tr>"
    "<!-- PAGE_BREAK_INFO_08=016 -->"
    "<tr class=\"darkbgrow\"><td class=\"param\" rowspan=\"2\">##LABEL_PARAMETER##</td>"
    "<td rowspan=\"2\" align=\"center\" class=\"tolerance\">##LABEL_THRESHOLD##</td>"
    "<td colspan=\"3\" align=\"center\" class=\"tolerance\">##LABEL_VALUE##<hr size=\"1\"></td>"
    "</tr>"
    "<!-- PAGE_BREAK_INFO_09=028 -->"
    "<tr class=\"darkbgrow\"><td align=\"center\" class=\"tolerance\">##LABEL_L1##</td>"
    "<td align=\"center\" class=\"tolerance\">##LABEL_L2##</td>"
    "<td align=\"center\" class=\"tolerance\">##LABEL_L3##</td></tr>"
    "<!-- PAGE_BREAK_INFO_10=014 -->"
    "<tr class=\"lightgrayrow\"><td class=\"unit\">##LABEL_UNIT##</td>"
    "<td align=\"center\" class=\"tolerance\">##LABEL_NO_UNIT##</td>"
    "<td align=\"center\" class=\"tolerance\">##LABEL_NO_UNIT##</td>"
    "<td align=\"center\" class=\"tolerance\">##LABEL_NO_UNIT##</td>"
    "<td align=\"center\" class=\"tolerance\">##LABEL_NO_UNIT##</td></tr>"
    "<!-- PAGE_BREAK_INFO_11=014 -->"
    "<tr><td class=\"label\">##VALUE_MEASUREMENT##</td>"
    "<td align=\"center\" class=\"value\">##VALUE_MAX_TOLERANCE##</td>"
    "<td align=\"center\" class=\"value\">##VALUE_L1_MAX##</td>"
    "<td align=\"center\" class=\"value\">##VALUE_L2_MAX##</td>"
    "<td align=\"center\" class=\"value\">##VALUE_L3_MAX##</td></tr>"
    "<!-- PAGE_BREAK_INFO_12=014 -->"
    "</table></td></tr></table>"
    "<hr size=\"1\"><!-- PAGE_BREAK_INFO_13=016 -->";

} // namespace

HtmlReportFlickerPltBlock::HtmlReportFlickerPltBlock(const ReportsNorm* reportsNorm,
                                                     const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    // Inside a constructor the virtual call stays in this class, so a derived block gets the Plt
    // texts here and has to call its own fillValues() afterwards.
    fillValues();
}

QString HtmlReportFlickerPltBlock::htmlTemplate() const
{
    return QString::fromUtf8(kTemplate);
}

QString HtmlReportFlickerPltBlock::exceedMarker(const QList<int>& phases) const
{
    return exceedMarker(*reportsNorm()->reportsData()->dataSet()->plt(), phases);
}

QString HtmlReportFlickerPltBlock::exceedMarker(const ReportsDataPltPst& record,
                                                const QList<int>& phases) const
{
    // The check covers just the phases given, and its result, true for within limits, decides
    // whether exceedFootnote() yields text.
    const ReportsNorm& norm = *reportsNorm();
    return norm.exceedFootnote(
        norm.flickerWithinLimits(record, kShareWithinTolerance, phases, powerClass()));
}

void HtmlReportFlickerPltBlock::fillValues()
{
    fillFlickerValues({"FLICKER PLT", "Plt (%1% of measurements)", &ReportsNorm::pltValueText,
                       &ReportsNorm::pltToleranceRangeText, &ReportsNorm::pltLimitText});
}

// Expects each field of texts to be set: the member pointers default to null and are called
// directly.
void HtmlReportFlickerPltBlock::fillFlickerValues(const FlickerTexts& texts)
{
    const ReportsNorm& norm = *reportsNorm();
    const auto value = [&](int valueType, int phase) {
        return (norm.*texts.valueText)(valueType, phase, kAllSamples);
    };
    // The required share is asked for with phase 0, a number outside kPhases. Its text goes into
    // the criteria sentence, the share label and the label of the last row, so the three agree.
    const QString required = value(kRequiredShare, 0);
    const QString tolerance = (norm.*texts.toleranceRangeText)(kAllSamples);
    const QString title = reportText(texts.title) + QStringLiteral(" ")
        + AveragingFormater::toText(standardAveraging());
    const QString description = norm.criteriaText(required, tolerance);

    QMap<QString, QString> values;
    values.insert(QStringLiteral("##TITLE##"), title);
    // Measured from the same string the row shows, so the page-break height follows a title that
    // wraps.
    values.insert(QStringLiteral("##TITLE_HEIGHT##"),
                  textHeight(kTitlePointSize, title, kBoxWidthPx, false));
    values.insert(QStringLiteral("##STATISTIC_LABEL##"), reportText("Statistics"));
    values.insert(QStringLiteral("##LABEL_UNIT##"), reportText("Unit"));
    values.insert(QStringLiteral("##LABEL_NO_UNIT##"), reportText("[-]"));
    values.insert(QStringLiteral("##LABEL_PERCENT##"), reportText("[%]"));
    values.insert(QStringLiteral("##LABEL_MEASUREMENTS##"), reportText("Measurements"));
    values.insert(QStringLiteral("##LABEL_THRESHOLD##"), reportText("Threshold"));
    values.insert(QStringLiteral("##LABEL_VALUE##"), reportText("Value"));
    values.insert(QStringLiteral("##LABEL_PARAMETER##"), reportText("Parameter"));
    values.insert(QStringLiteral("##LABEL_TOLERANCE##"), reportText("Tolerance"));
    values.insert(QStringLiteral("##LABEL_TOLERANCE_VALUES_LABEL##"),
                  reportText("Values within tolerance"));
    // The %1 is filled after the text lookup, so the lookup key stays constant: a required share
    // of 95 turns "Plt (%1% of measurements)" into "Plt (95% of measurements)".
    values.insert(QStringLiteral("##LABEL_MEASUREMENTS_PERCENT##"),
                  reportText(texts.shareLabel).arg(required));
    values.insert(QStringLiteral("##LABEL_DESCRIPTION##"), description);
    values.insert(QStringLiteral("##DESCRIPTION_HEIGHT##"),
                  textHeight(kTextPointSize, description, kBoxWidthPx, false));
    // This overload is virtual: during the Plt constructor it tests the Plt record, in the Pst
    // block's own pass the Pst record.
    values.insert(QStringLiteral("##LABEL_MARKER##"), footnoteRow(exceedMarker(kPhases), kColumns));
    values.insert(QStringLiteral("##LABEL_L1##"), norm.phaseLabel1());
    values.insert(QStringLiteral("##LABEL_L2##"), norm.phaseLabel2());
    values.insert(QStringLiteral("##LABEL_L3##"), norm.phaseLabel3());
    values.insert(QStringLiteral("##VALUE_TOLERANCE##"), tolerance);
    const QStringList phaseKeys = {QStringLiteral("L1"), QStringLiteral("L2"),
                                   QStringLiteral("L3")};
    // Index 2 gives key L3 and phase 4, so ##VALUE_L3## takes the share within tolerance of phase
    // 4 and ##VALUE_L3_MAX## the value its required share reaches.
    for (int index = 0; index < kPhases.size(); ++index) {
        const QString key = phaseKeys.at(index);
        values.insert(QStringLiteral("##VALUE_%1##").arg(key),
                      value(kShareWithinTolerance, kPhases.at(index)));
        values.insert(QStringLiteral("##VALUE_%1_MAX##").arg(key),
                      value(kRequiredShareValue, kPhases.at(index)));
    }
    values.insert(QStringLiteral("##VALUE_MEASUREMENT##"), reportText("%1% value").arg(required));
    values.insert(QStringLiteral("##VALUE_MAX_TOLERANCE##"), (norm.*texts.limitText)(kAllSamples));
    // Assigning the finished map drops whatever an earlier pass left, so entries of two flicker
    // quantities cannot mix.
    mutableValues() = values;
}

} // namespace Reports
