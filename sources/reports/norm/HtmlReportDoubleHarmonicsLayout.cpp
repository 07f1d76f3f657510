/*
 * Holds the HTML templates of the harmonics tables as text with named placeholders, and the edits
 * that turn them into finished parts. A block copies the main template once per part under another
 * suffix, fills the titles, then inserts headers and row sets into the placeholders that remain.
 * Headers and rows are built separately from their own templates, so a placeholder name has to be
 * spelled alike in the template, in the value map and in the replacing code. Nothing is kept
 * between calls.
 */
#include "HtmlReportDoubleHarmonicsLayout.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "NormReportKind.h"
#include "OrdinalText.h"
#include "ReportTexts.h"

namespace Reports {
namespace {

// One part of the block. Placeholders ending in "_STD" become specific to a part when partCopy()
// renames them; the measurements header and the 100 % statistics header lack that suffix, so they
// keep one name in all parts and receive the same text everywhere. The spellings "AVERANGE" and
// "MEASURMENTS" are part of the keys.
const char* const kCurrentMainTemplate =
    "<!-- PAGE_BREAK_LITE_00=000 --><table width=\"100%\" border=\"0\" cellspacing=\"0\">\t<tr>"
    "\t\t<td colspan=\"5\" class=\"t1\">##TITLE_AVERANGE_STD##</td>\t</tr>\t"
    "<!-- PAGE_BREAK_INFO_01=##TITLE_HEIGHT_STD## -->\t##HEADER_OF_TEMPLATE_STATISTIC95_STD##\t"
    "##HARMONIC_95_STATISTIC_STD##</table>"
    "<!-- PAGE_BREAK_LITE_02=000 --><table width=\"100%\" border=\"0\" cellspacing=\"0\">\t"
    "##HEADER_OF_TEMPLATE_MEASURMENTS##\t##HARMONIC_95_MEASURMENTS_STD##</table>"
    "##HARMONIC_100_STATISTIC_AND_MEASURMENTS_START##<!-- PAGE_BREAK_LITE_03=000 -->"
    "<table width=\"100%\" border=\"0\" cellspacing=\"0\">\t##HEADER_OF_TEMPLATE_STATISTIC100##\t"
    "##HARMONIC_100_STATISTIC_STD##</table>"
    "<!-- PAGE_BREAK_LITE_04=000 --><table width=\"100%\" border=\"0\" cellspacing=\"0\">\t"
    "##HEADER_OF_TEMPLATE_MEASURMENTS##\t##HARMONIC_100_MEASURMENTS_STD##</table>"
    "##HARMONIC_100_STATISTIC_AND_MEASURMENTS_STOP##"
    "<hr size=\"1\"><!-- PAGE_BREAK_INFO_05=016 -->";

// Five columns: parameter, tolerance and three phases. The description placeholder keeps its
// "_STD" in every part, since a header is inserted only after the main template has been copied
// and renamed.
const char* const kCurrentHeaderTemplate =
    "<!-- PAGE_BREAK_INFO_00=000 --><tr>\t<td colspan=\"5\" class=\"t2\">##LABEL_SUBTITLE##</td>"
    "</tr>"
    "<!-- PAGE_BREAK_INFO_01=016 --><tr><td colspan=\"5\">##LABEL_DESCRIPTION_STD##</td></tr>"
    "<!-- PAGE_BREAK_INFO_02=##DESCRIPTION_HEIGHT## -->##HARMONICS_ADDITION_START##"
    "##HARMONICS_ADDITION####HARMONICS_ADDITION_STOP##"
    "<tr class=\"darkbgrow\">\t<td class=\"param\" rowspan=\"2\">##LABEL_PARAMETER##</td>\t"
    "<td rowspan=\"2\" align=\"center\" class=\"tolerance\">##LABEL_TOLERANCE##</td>\t"
    "<td colspan=\"3\" align=\"center\" class=\"tolerance\">##LABEL_TOLERANCE_VALUES_LABEL##"
    "<hr size=\"1\"></td></tr>"
    "<!-- PAGE_BREAK_INFO_03=028 --><tr class=\"darkbgrow\">\t"
    "<td align=\"center\" class=\"tolerance\">##LABEL_L1##</td>\t"
    "<td align=\"center\" class=\"tolerance\">##LABEL_L2##</td>\t"
    "<td align=\"center\" class=\"tolerance\">##LABEL_L3##</td></tr>"
    "<!-- PAGE_BREAK_INFO_04=014 --><tr class=\"lightgrayrow\">\t"
    "<td class=\"unit\">##LABEL_UNIT##</td>\t"
    "<td align=\"center\" class=\"tolerance\">##LABEL_PERCENT##</td>\t"
    "<td align=\"center\" class=\"tolerance\">##LABEL_PERCENT##</td>\t"
    "<td align=\"center\" class=\"tolerance\">##LABEL_PERCENT##</td>\t"
    "<td align=\"center\" class=\"tolerance\">##LABEL_PERCENT##</td></tr>"
    "<!-- PAGE_BREAK_INFO_05=014 -->";

// The unit row is written "lightgreyrow", as the report has always written it.
const char* const kCoefficientTemplate =
    "<!-- PAGE_BREAK_INFO_00=000 --><tr class=\"darkbgrow\">\t"
    "<td class=\"label\" colspan=\"2\">##TDD_COEFS_PARAMETER##</td>\t"
    "<td align=\"center\" class=\"label\">##TDD_COEFS_I_SC_LABEL##</td>\t"
    "<td align=\"center\" class=\"label\">##TDD_COEFS_I_L_LABEL##</td>\t"
    "<td align=\"center\" class=\"label\">##TDD_COEFS_I_SC_I_L_LABEL##</td></tr>"
    "<!-- PAGE_BREAK_INFO_01=014 --><tr class=\"lightgreyrow\">\t"
    "<td class=\"label\" colspan=\"2\">##TDD_COEFS_UNIT##</td>\t"
    "<td align=\"center\" class=\"label\">##UNIT_AMPERE##</td>\t"
    "<td align=\"center\" class=\"label\">##UNIT_AMPERE##</td>\t"
    "<td align=\"center\" class=\"label\">##UNIT_NONE##</td></tr>"
    "<!-- PAGE_BREAK_INFO_02=014 --><tr class=\"r2\">\t"
    "<td class=\"label\" colspan=\"2\">##TDD_COEFS_VALUES##</td>\t"
    "<td align=\"center\" class=\"value\">##TDD_VALUE_I_SC##</td>\t"
    "<td align=\"center\" class=\"value\">##TDD_VALUE_I_L##</td>\t"
    "<td align=\"center\" class=\"value\">##TDD_VALUE_I_SC_I_L##</td></tr>"
    "<!-- PAGE_BREAK_INFO_03=014 -->";

// The column widths add up to 100 %: 40 for the label and four times 15. row() searches for the
// class attribute and the last page break marker by their exact text, so a change here must be
// repeated there.
const char* const kRowTemplate =
    "<!-- PAGE_BREAK_INFO_00=000 --><tr class=\"lightgrayrow\">\t"
    "<td width=\"40%\" class=\"label aligntop\">##LABEL_MEASUREMENTS_PERCENT##</td>"
    "\t<td width=\"15%\" align=\"center\" class=\"value aligntop\">##VALUE_TOLERANCE##</td>"
    "\t<td width=\"15%\" align=\"center\" class=\"value aligntop\">##VALUE_L1##</td>"
    "\t<td width=\"15%\" align=\"center\" class=\"value aligntop\">##VALUE_L2##</td>"
    "\t<td width=\"15%\" align=\"center\" class=\"value aligntop\">##VALUE_L3##</td></tr>"
    "<!-- PAGE_BREAK_INFO_01=015 -->";

} // namespace

QString HtmlReportDoubleHarmonicsLayout::currentMainTemplate()
{
    return QString::fromUtf8(kCurrentMainTemplate);
}

QString HtmlReportDoubleHarmonicsLayout::currentHeaderTemplate()
{
    return QString::fromUtf8(kCurrentHeaderTemplate);
}

QString HtmlReportDoubleHarmonicsLayout::coefficientTemplate()
{
    return QString::fromUtf8(kCoefficientTemplate);
}

QString HtmlReportDoubleHarmonicsLayout::rowTemplate()
{
    return QString::fromUtf8(kRowTemplate);
}

QMap<QString, QString>
HtmlReportDoubleHarmonicsLayout::standardValues(const QString& standardTitle,
                                                const QStringList& phaseLabels)
{
    QMap<QString, QString> values;
    values.insert(QStringLiteral("##TITLE_AVERANGE_STD##"), standardTitle);
    values.insert(QStringLiteral("##TITLE_HEIGHT_STD##"), titleHeight(standardTitle));
    values.insert(QStringLiteral("##LABEL_PARAMETER##"), reportText("Parameter"));
    const QStringList keys = {QStringLiteral("##LABEL_L1##"), QStringLiteral("##LABEL_L2##"),
                              QStringLiteral("##LABEL_L3##")};
    // Stops at the shorter list: with fewer than three labels the remaining columns get no entry,
    // and surplus labels are ignored.
    for (int phase = 0; phase < keys.size() && phase < phaseLabels.size(); ++phase)
        values.insert(keys.at(phase), phaseLabels.at(phase));
    values.insert(QStringLiteral("##LABEL_UNIT##"), reportText("Unit"));
    values.insert(QStringLiteral("##LABEL_PERCENT##"), reportText("[%]"));
    return values;
}

void HtmlReportDoubleHarmonicsLayout::addDataPartTitles(QMap<QString, QString>& values,
                                                        int reportKind, const QString& title,
                                                        quint8 dataAveraging, int days)
{
    if (reportKind != NormKind_Ieee519 && reportKind != NormKind_Microinstallations)
        return;
    const QString dataTitle = title + AveragingFormater::toText(dataAveraging);
    if (reportKind == NormKind_Ieee519) {
        // Days count from 0 in the keys but from 1 in the titles, so the key with "_ADD_DAY0"
        // holds the title of the 1st period. The keys must agree with daySuffix(), which names the
        // same placeholders in the copied part. With zero days nothing is added.
        for (int day = 0; day < days; ++day) {
            values.insert(QStringLiteral("##TITLE_AVERANGE_ADD_DAY%1##").arg(day),
                          dayTitle(dataTitle, day));
            // A day's suffix does not count for the height.
            values.insert(QStringLiteral("##TITLE_HEIGHT_ADD_DAY%1##").arg(day),
                          titleHeight(dataTitle));
        }
    } else if (reportKind == NormKind_Microinstallations) {
        values.insert(QStringLiteral("##TITLE_AVERANGE_ADD##"), dataTitle);
        values.insert(QStringLiteral("##TITLE_HEIGHT_ADD##"), titleHeight(dataTitle));
    }
}

QString
HtmlReportDoubleHarmonicsLayout::dataParts(const QString& mainTemplate, int reportKind, int days,
                                           const std::function<QString(const QString&)>& apply)
{
    QString parts;
    if (reportKind == NormKind_Ieee519) {
        // Each copy is passed to the block's function on its own and appended in day order. Zero
        // days, or a kind with no further part, gives an empty text that the caller can append as
        // it is.
        for (int day = 0; day < days; ++day)
            parts += apply(partCopy(mainTemplate, daySuffix(day)));
    } else if (reportKind == NormKind_Microinstallations) {
        parts += apply(partCopy(mainTemplate, QStringLiteral("_ADD")));
    }
    return parts;
}

QString HtmlReportDoubleHarmonicsLayout::partCopy(const QString& mainTemplate,
                                                  const QString& suffix)
{
    QString copy = mainTemplate;
    // Renames every occurrence, so "##HARMONIC_95_STATISTIC_STD##" becomes
    // "##HARMONIC_95_STATISTIC_ADD_DAY2##" for the suffix "_ADD_DAY2". A new placeholder in the
    // main template is therefore per part if its name contains "_STD" and shared by all parts if
    // not.
    copy.replace(QStringLiteral("_STD"), suffix);
    return copy;
}

QString HtmlReportDoubleHarmonicsLayout::daySuffix(int day)
{
    return QStringLiteral("_ADD_DAY%1").arg(day);
}

QString HtmlReportDoubleHarmonicsLayout::dayTitle(const QString& dataTitle, int day)
{
    return dataTitle + QStringLiteral(" (24 ") + reportText("hrs") + QStringLiteral(": ")
        + ordinalText(day + 1) + QStringLiteral(" ") + reportText("period") + QStringLiteral(")");
}

QString HtmlReportDoubleHarmonicsLayout::titleHeight(const QString& title)
{
    // The height is returned as text because it goes straight into a page break marker of the
    // template. Point size and box width have to suit the title's real layout for the figure to be
    // of use.
    return textHeight(kTitlePointSize, title, kBoxWidthPx, false);
}

QString HtmlReportDoubleHarmonicsLayout::header(const QString& headerTemplate,
                                                const QString& subtitle, const QString& valuesLabel,
                                                const QString& toleranceLabel)
{
    QString text = headerTemplate;
    // The closing "##" keeps the two tolerance keys apart although one name begins with the other,
    // so their order does not matter. Parameter, phase and unit labels stay open for the block's
    // value map.
    text.replace(QStringLiteral("##LABEL_SUBTITLE##"), subtitle);
    text.replace(QStringLiteral("##LABEL_TOLERANCE_VALUES_LABEL##"), valuesLabel);
    text.replace(QStringLiteral("##LABEL_TOLERANCE##"), toleranceLabel);
    return text;
}

QString HtmlReportDoubleHarmonicsLayout::describedHeader(const QString& header,
                                                         const QString& descriptionKey,
                                                         const QString& description)
{
    QString text = header;
    text.replace(descriptionKey, description);
    // Measured from the description just inserted. A caller that adds a footnote must pass it as
    // part of the description, or the height will not include it.
    text.replace(QStringLiteral("##DESCRIPTION_HEIGHT##"),
                 textHeight(kTextPointSize, description, kBoxWidthPx, false));
    return text;
}

QString HtmlReportDoubleHarmonicsLayout::rowLabel(bool current, bool statistics, int index,
                                                  const QString& share)
{
    if (index == 0) {
        if (current)
            return reportText(statistics ? "THD I (%1% of measurements)" : "THD I (%1% value)")
                .arg(share);
        return reportText(statistics ? "THD U (%1% of measurements)" : "THD U (%1% value)")
            .arg(share);
    }
    // The text is looked up with its markers still in place, so the key is the same for all rows.
    // Then the first arg() fills %1 and the second %2: index 4 with share 95 gives "Harmonic 5
    // (95% of measurements)".
    return reportText(statistics ? "Harmonic %1 (%2% of measurements)" : "Harmonic %1 (%2% value)")
        .arg(index + 1)
        .arg(share);
}

QString HtmlReportDoubleHarmonicsLayout::row(int index, int bound, const QString& label,
                                             const QString& tolerance,
                                             const QStringList& phaseValues)
{
    QString text = rowTemplate();
    // Striping follows the harmonic index, not the position in the table: a table that starts at
    // index 1 opens with a grey row, one that starts at 0 with a plain row.
    if (index % 2 == 0)
        text.remove(QStringLiteral("class=\"lightgrayrow\""));
    text.replace(QStringLiteral("##LABEL_MEASUREMENTS_PERCENT##"), label);
    text.replace(QStringLiteral("##VALUE_TOLERANCE##"), tolerance);
    const QStringList keys = {QStringLiteral("##VALUE_L1##"), QStringLiteral("##VALUE_L2##"),
                              QStringLiteral("##VALUE_L3##")};
    for (int phase = 0; phase < keys.size() && phase < phaseValues.size(); ++phase)
        text.replace(keys.at(phase), phaseValues.at(phase));
    // Only the marker behind the row is renamed; the one in front, numbered 00, keeps its INFO
    // form whatever the result.
    if (pageBreakAllowedAfterRow(index, bound))
        text.replace(QStringLiteral("PAGE_BREAK_INFO_01"), QStringLiteral("PAGE_BREAK_LITE_01"));
    return text;
}

QString HtmlReportDoubleHarmonicsLayout::tableRows(int first, int bound,
                                                   const std::function<QString(int)>& row)
{
    QString rows;
    // The bound is exclusive, and a first index at or above it gives an empty text.
    for (int index = first; index < bound; ++index)
        rows += row(index);
    return rows;
}

void HtmlReportDoubleHarmonicsLayout::remove100PercentTables(QString& text, bool hide)
{
    removeHtmlSection(text, QStringLiteral("##HARMONIC_100_STATISTIC_AND_MEASURMENTS_START##"),
                      QStringLiteral("##HARMONIC_100_STATISTIC_AND_MEASURMENTS_STOP##"), hide);
}

void HtmlReportDoubleHarmonicsLayout::replaceRowSets(QString& text, const QString& suffix,
                                                     int band95, int band100, int day,
                                                     const RowsFunction& rows)
{
    // All four row sets are built on each call, even if the 100 % tables are removed later. Both
    // tables of a pair use the same band and differ only in the flag. As the suffix is followed by
    // "##", "_ADD_DAY1" leaves "_ADD_DAY10" alone, and "_ADD" does not touch "_ADDLIM".
    text.replace(QStringLiteral("##HARMONIC_95_STATISTIC%1##").arg(suffix),
                 rows(true, band95, day));
    text.replace(QStringLiteral("##HARMONIC_95_MEASURMENTS%1##").arg(suffix),
                 rows(false, band95, day));
    text.replace(QStringLiteral("##HARMONIC_100_STATISTIC%1##").arg(suffix),
                 rows(true, band100, day));
    text.replace(QStringLiteral("##HARMONIC_100_MEASURMENTS%1##").arg(suffix),
                 rows(false, band100, day));
}

} // namespace Reports
