/*
 * Turns up to two Base64 PNG texts into table rows under a common report head. A derived block
 * passes its title, description and texts to fillChart, which builds the rows and stores them with
 * the head texts. html() then puts the stored values into the template, so fillChart has to run
 * first.
 */
#include "HtmlReportMicroinstallationsChartBlock.h"

#include "HtmlBlockEditing.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"

#include <QtGui/QImage>

#include <cmath>

namespace Reports {
namespace {

constexpr int kColumns = 1;

// The picture row of a Base64 PNG text with its height; empty for a text that is no picture.
QString pictureRow(const QString& base64, int number, double heightScale)
{
    if (base64.isEmpty())
        return QString();
    // Decoding only checks the text and yields the picture's height; the page embeds the Base64
    // text itself.
    const QImage image = QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "PNG");
    if (image.isNull()) {
        qWarning("micro-installation chart is no picture");
        return QString();
    }
    // Rounding up keeps the stated height from falling short: 301 pixels at a scale of 0.5 give
    // 150.5 and so 151.
    return QStringLiteral("<tr><td align=\"center\"><img src=\"data:image/png;base64, %1\" "
                          "alt=\"chart\"/></td></tr><!-- PAGE_BREAK_LITE_%2=%3 -->")
        .arg(base64)
        .arg(number, 2, 10, QLatin1Char('0'))
        .arg(heightText(int(std::ceil(image.height() * heightScale))));
}

} // namespace

// Fills nothing yet, because a virtual call from here would not reach the derived override of
// fillValues; the derived constructors make that call.
HtmlReportMicroinstallationsChartBlock::HtmlReportMicroinstallationsChartBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
}

QString HtmlReportMicroinstallationsChartBlock::htmlTemplate() const
{
    static const QString text = QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->")
        + reportTableStart() + reportHeadRows(kColumns) + QStringLiteral("##CHART_ROWS##")
        + QStringLiteral("</table><hr size=\"1\"><!-- PAGE_BREAK_INFO_99=016 -->");
    return text;
}

QString HtmlReportMicroinstallationsChartBlock::html() const
{
    return replacePlaceholders(htmlTemplate());
}

void HtmlReportMicroinstallationsChartBlock::fillChart(const QString& title,
                                                       const QString& description,
                                                       const QString& first, const QString& second)
{
    // Either picture may be missing and the other keeps its own number; the fallback row appears
    // only when both are empty.
    QString rows = pictureRow(first, 4, heightScale()) + pictureRow(second, 5, heightScale());
    if (rows.isEmpty()) {
        rows = templateRow(QString(),
                           templateCell(QStringLiteral("align=\"center\""), reportText("No data")),
                           QStringLiteral("INFO_04=014"));
    }
    QMap<QString, QString> values;
    insertHeadValues(values, title, description);
    values.insert(QStringLiteral("##CHART_ROWS##"), rows);
    mutableValues() = values;
}

} // namespace Reports
