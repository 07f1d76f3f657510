/*
 * Adds a small table of uncertainty rows to an existing block template and supplies the texts for
 * its keys. withRows and insertValues build the value keys through the same two helpers, so both
 * need the same row list for each key to get its figure.
 */
#include "HtmlGostUncertainty.h"

#include "HtmlTemplateParts.h"
#include "ReportTexts.h"
#include "ReportsNorm.h"

namespace Reports {
namespace GostUncertainty {
namespace {

const QString kClosingRule = QStringLiteral("<hr size=\"1\">");
const QString kRowHeight = QStringLiteral("014");
// Marker number of the first added row; a second row gets 91.
constexpr int kMarkerNumber = 90;

QString analyzerKey(const Row& row)
{
    return placeholder(QStringLiteral("VALUE_ANALYZER") + QLatin1String(row.suffix));
}

QString classKey(const Row& row)
{
    return placeholder(QStringLiteral("VALUE_CLASS") + QLatin1String(row.suffix));
}

} // namespace

QString withRows(const QString& htmlTemplate, std::initializer_list<Row> rows)
{
    QString table = QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\">");
    int number = kMarkerNumber;
    for (const Row& row : rows) {
        // The two label keys are the same in each row and need only one value each. The value keys
        // differ by suffix alone, so rows sharing a suffix would also share their figures.
        table += QStringLiteral("<tr class=\"value\"><td width=\"25%\" class=\"label\">"
                                "##LABEL_UNCERTAINTY_ANALYZER##</td>"
                                "<td width=\"25%\" align=\"center\" class=\"value\">")
            + analyzerKey(row)
            + QStringLiteral("</td><td width=\"25%\" class=\"label\">##LABEL_UNCERTAINTY_CLASS##"
                             "</td><td width=\"25%\" align=\"center\" class=\"value\">")
            + classKey(row) + QStringLiteral("</td></tr>") + infoMarker(number++, kRowHeight);
    }
    table += QStringLiteral("</table>");
    QString text = htmlTemplate;
    // The last rule is taken because the same tag can also occur earlier, for instance inside
    // heading cells. Text behind that rule, such as a page-break marker, stays behind it.
    const int rule = text.lastIndexOf(kClosingRule);
    if (rule < 0)
        return text + table;
    return text.insert(rule, table);
}

void insertValues(QMap<QString, QString>& values, const ReportsNorm& norm,
                  std::initializer_list<Row> rows)
{
    values.insert(QStringLiteral("##LABEL_UNCERTAINTY_ANALYZER##"),
                  reportText("Measurement uncertainty of the analyzer"));
    values.insert(QStringLiteral("##LABEL_UNCERTAINTY_CLASS##"),
                  reportText("Measurement uncertainty of the measurement class"));
    for (const Row& row : rows) {
        // The row's kind selects the figure, while its suffix only forms the key.
        values.insert(analyzerKey(row), norm.analyzerCharacteristicText(row.kind));
        values.insert(classKey(row), norm.classCharacteristicText(row.kind));
    }
}

} // namespace GostUncertainty
} // namespace Reports
