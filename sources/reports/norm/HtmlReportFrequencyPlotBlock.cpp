/*
 * Renders the five frequency ranges as an HTML table with a picture below it. The markup is built
 * once, with ##...## keys and page-break comments, while the constructor fills the values map with
 * the text for each key. Template and values build their range keys from the same name array, so
 * the two stay in step. The range number, 0 to 4, is also the key under which the frequency data
 * is asked for the interval and its share.
 */
#include "HtmlReportFrequencyPlotBlock.h"

#include "AveragingFormater.h"
#include "HtmlBlockEditing.h"
#include "HtmlTemplateRows.h"
#include "ReportTexts.h"
#include "ReportsData.h"
#include "ReportsDataFrequency.h"
#include "ReportsDataSet.h"
#include "ReportsFrequencyStatisticsPlot.h"
#include "ReportsNorm.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <cmath>

namespace Reports {
namespace {

constexpr int kColumns = 3;
constexpr int kPlotDecimals = 2;
constexpr int kShareDecimals = 2;
// Sizes both arrays below and bounds both loops. It also fixes the row markers at 06 to 10,
// directly before the picture's 11, so a sixth range would need the later markers renumbered.
constexpr int kRangeCount = 5;

// Label, bound and share placeholders of the range rows, by range key.
const char* const kRangeNames[kRangeCount] = {"UNDER_EXTREME", "UNDER", "NORMAL", "OVER",
                                              "OVER_EXTREME"};
const char* const kRangeLabels[kRangeCount] = {"Frequency (under extreme)", "Frequency (under)",
                                               "Frequency (normal)", "Frequency (over)",
                                               "Frequency (over extreme)"};

QString buildTemplate()
{
    const QString centred = QStringLiteral("align=\"center\" class=\"%1\"");
    QString text = QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->") + reportTableStart()
        + QStringLiteral("<tr><td>") + reportTableStart() + reportHeadRows(kColumns)
        + templateRow(QStringLiteral("darkbgrow"),
                      templateCell(QStringLiteral("class=\"param\""),
                                   QStringLiteral("##LABEL_PARAMETER##"))
                          + templateCell(centred.arg(QStringLiteral("tolerance")),
                                         QStringLiteral("##LABEL_TOLERANCE##"))
                          + templateCell(centred.arg(QStringLiteral("tolerance")),
                                         QStringLiteral("##LABEL_TOLERANCE_VALUES##")),
                      QStringLiteral("INFO_04=014"))
        + templateRow(QStringLiteral("lightgrayrow"),
                      templateCell(QStringLiteral("class=\"unit\""),
                                   QStringLiteral("##LABEL_UNIT##"))
                          + templateCell(centred.arg(QStringLiteral("tolerance")),
                                         QStringLiteral("##LABEL_HZ##"))
                          + templateCell(centred.arg(QStringLiteral("tolerance")),
                                         QStringLiteral("##LABEL_PERCENT##")),
                      QStringLiteral("INFO_05=014"));
    // Key 0 gets INFO_06 and key 4 gets INFO_10; the number is padded to two digits like the
    // hand-written markers.
    for (int key = 0; key < kRangeCount; ++key) {
        const QString name = QLatin1String(kRangeNames[key]);
        text += templateRow(QString(),
                            templateCell(QStringLiteral("class=\"label\""),
                                         QStringLiteral("##LABEL_FREQUENCY_%1##").arg(name))
                                + templateCell(centred.arg(QStringLiteral("value")),
                                               QStringLiteral("##VALUE_TOLERANCE_%1##").arg(name))
                                + templateCell(centred.arg(QStringLiteral("value")),
                                               QStringLiteral("##VALUE_%1##").arg(name)),
                            QStringLiteral("INFO_%1=014").arg(6 + key, 2, 10, QLatin1Char('0')));
    }
    // Closes the inner table and puts the picture in a second row of the outer one. The height is
    // a key inside the page-break comment because it is known only once the picture is drawn.
    text +=
        QStringLiteral("</table></td></tr><tr><td align=\"center\">"
                       "<img src=\"data:image/png;base64, ##IMAGE_PLOT##\" alt=\"measurements\"/>"
                       "</td></tr><!-- PAGE_BREAK_INFO_11=##HEIGHT_IMAGE## -->"
                       "</table><hr size=\"1\"><!-- PAGE_BREAK_INFO_12=016 -->");
    return text;
}

} // namespace

HtmlReportFrequencyPlotBlock::HtmlReportFrequencyPlotBlock(
    const ReportsNorm* reportsNorm, const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    // Has to be called here and not in a base constructor, where the virtual call would not yet
    // reach this class's version.
    fillValues();
}

QString HtmlReportFrequencyPlotBlock::htmlTemplate() const
{
    // Shared by all blocks of this type, so nothing that differs between reports may be written
    // into it.
    static const QString text = buildTemplate();
    return text;
}

QPair<QString, QString> HtmlReportFrequencyPlotBlock::plotImage() const
{
    ReportsFrequencyStatisticsPlot plot(reportsNorm()->reportsData()->dataSet()->frequency());
    const QImage image = plot.generatePlotImage(kPlotDecimals, reportsNorm()->widePlots() != 0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QString imageText;
    // If the buffer cannot be opened or the PNG cannot be written, the text stays empty, but a
    // height is still returned.
    if (buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"))
        imageText = QString::fromLatin1(bytes.toBase64());
    // Rounded up so that the result is not less than the scaled picture: 301 pixels at a scale of
    // 0.5 give 150.5 and so 151.
    const int height = int(std::ceil(image.height() * heightScale()));
    return qMakePair(imageText, heightText(height));
}

QString HtmlReportFrequencyPlotBlock::rangeText(int key) const
{
    const CommonRepresentations::DoubleInterval range =
        reportsNorm()->reportsData()->dataSet()->frequency()->intervals().value(key);
    // Escaped because an inequality holds signs that HTML would read as markup. The bounds share
    // their number of decimals with the shares.
    return range.comparisonText(QStringLiteral("f"), kShareDecimals).toHtmlEscaped();
}

void HtmlReportFrequencyPlotBlock::fillValues()
{
    const QMap<int, double> shares =
        reportsNorm()->reportsData()->dataSet()->frequency()->intervalShares();
    const QPair<QString, QString> image = plotImage();
    const QString title =
        reportText("FREQUENCY") + QLatin1Char(' ') + AveragingFormater::toText(standardAveraging());
    const QString description =
        reportText("All 10-minute frequency values are shown on the graph according to limits.");

    QMap<QString, QString>& values = mutableValues();
    insertHeadValues(values, title, description);
    values.insert(QStringLiteral("##LABEL_HZ##"), reportText("[Hz]"));
    for (int key = 0; key < kRangeCount; ++key) {
        const QString name = QLatin1String(kRangeNames[key]);
        values.insert(QStringLiteral("##LABEL_FREQUENCY_%1##").arg(name),
                      reportText(kRangeLabels[key]));
        values.insert(QStringLiteral("##VALUE_TOLERANCE_%1##").arg(name), rangeText(key));
        // Shares are written with a point whatever the report locale; without counted values
        // there is no share to show.
        const double share = shares.value(key, 0.0);
        // A share of 99.456 becomes 99.46. A range missing from the map reads 0.00, while NaN
        // gives the no-value text.
        values.insert(QStringLiteral("##VALUE_%1##").arg(name),
                      qIsNaN(share) ? reportNoValueText()
                                    : reportText("%1").arg(share, 0, 'f', kShareDecimals));
    }
    values.insert(QStringLiteral("##IMAGE_PLOT##"), image.first);
    values.insert(QStringLiteral("##HEIGHT_IMAGE##"), image.second);
}

} // namespace Reports
