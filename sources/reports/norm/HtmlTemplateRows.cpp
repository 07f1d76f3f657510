/*
 * Builds the HTML skeleton that the block tables share and the values that later fill its
 * "##...##" keys. reportHeadRows() makes each cell with templateCell() and wraps it in
 * templateRow(), which also appends the row's page-break marker; insertHeadValues() supplies the
 * texts and measured heights for those keys. The keys must be spelled alike in both places, or one
 * would be left standing in the report.
 */
#include "HtmlTemplateRows.h"

#include "HtmlBlockEditing.h"
#include "ReportTexts.h"

namespace Reports {
namespace {

constexpr int kTitlePoints = 16;
constexpr int kTextPoints = 12;
constexpr int kBoxWidthPx = 1210;

} // namespace

QString reportTableStart()
{
    return QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\">");
}

QString reportHeadRows(int columns)
{
    // Four columns give colspan="4", which each of the three cells carries to run across the whole
    // table.
    const QString span = QStringLiteral("colspan=\"%1\"").arg(columns);
    return templateRow(
               QString(),
               templateCell(span + QStringLiteral(" class=\"t1\""), QStringLiteral("##TITLE##")),
               QStringLiteral("INFO_01=##TITLE_HEIGHT##"))
        + templateRow(QString(),
                      templateCell(span + QStringLiteral(" class=\"t2\""),
                                   QStringLiteral("##LABEL_STATISTICS##")),
                      QStringLiteral("INFO_02=016"))
        + templateRow(QString(), templateCell(span, QStringLiteral("##LABEL_DESCRIPTION##")),
                      QStringLiteral("INFO_03=##DESCRIPTION_HEIGHT##"));
}

QString templateCell(const QString& attributes, const QString& content)
{
    const QString start =
        attributes.isEmpty() ? QStringLiteral("<td>") : QStringLiteral("<td %1>").arg(attributes);
    return start + content + QStringLiteral("</td>");
}

QString templateRow(const QString& rowClass, const QString& cells, const QString& marker)
{
    const QString start = rowClass.isEmpty() ? QStringLiteral("<tr>")
                                             : QStringLiteral("<tr class=\"%1\">").arg(rowClass);
    // The marker goes into the last literal alone, since arg() binds tighter than +, so a percent
    // sign in the cells is left as it is.
    return start + cells + QStringLiteral("</tr><!-- PAGE_BREAK_%1 -->\t\t").arg(marker);
}

void insertHeadValues(QMap<QString, QString>& values, const QString& title,
                      const QString& description)
{
    values.insert(QStringLiteral("##TITLE##"), title);
    // The height is measured from the very text that is inserted; a title changed afterwards would
    // no longer match its marker.
    values.insert(QStringLiteral("##TITLE_HEIGHT##"),
                  textHeight(kTitlePoints, title, kBoxWidthPx, false));
    values.insert(QStringLiteral("##LABEL_STATISTICS##"), reportText("Statistics"));
    values.insert(QStringLiteral("##LABEL_DESCRIPTION##"), description);
    values.insert(QStringLiteral("##DESCRIPTION_HEIGHT##"),
                  textHeight(kTextPoints, description, kBoxWidthPx, false));
    values.insert(QStringLiteral("##LABEL_PARAMETER##"), reportText("Parameter"));
    values.insert(QStringLiteral("##LABEL_TOLERANCE##"), reportText("Tolerance"));
    values.insert(QStringLiteral("##LABEL_TOLERANCE_VALUES##"),
                  reportText("Values within tolerance"));
    values.insert(QStringLiteral("##LABEL_UNIT##"), reportText("Unit"));
    values.insert(QStringLiteral("##LABEL_PERCENT##"), reportText("[%]"));
}

} // namespace Reports
