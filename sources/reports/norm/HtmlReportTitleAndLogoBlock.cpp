/*
 * Fills the head of the report: header line, analyzer line and a logo cell that spans both. The
 * constructor runs fillValues(), which escapes the two texts, loads and scales the logo, and
 * derives the heights for the page-break markers. These heights depend on each other, because the
 * logo can be taller than the two lines beside it.
 */
#include "HtmlReportTitleAndLogoBlock.h"

#include "HtmlBlockEditing.h"
#include "ReportAdditionalData.h"
#include "ReportsData.h"
#include "ReportsNorm.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <cmath>

namespace Reports {
namespace {

constexpr int kTitlePointSize = 16;
constexpr int kTextPointSize = 12;
constexpr int kTextBoxWidthPx = 1000;

// The markers after the two rows carry computed heights, while the one after the rule is fixed at
// 016. The logo is placed once, in the first row, and reaches into the second by its row span.
const char* const kTemplate =
    "<!-- PAGE_BREAK_LITE_00=000 --><table width=\"100%\" border=\"0\" cellspacing=\"0\">"
    "<tr><td class=\"t1\">##REPORT_HEADER##</td>"
    "<td rowspan=\"2\" align=\"right\" valign=\"middle\">##LOGO##</td></tr>"
    "<!-- PAGE_BREAK_INFO_01=##HEADER_HEIGHT## -->"
    "<tr><td>##ANALYZER##</td></tr>"
    "<!-- PAGE_BREAK_INFO_02=##ANALYZER_HEIGHT## -->"
    "</table><hr size=\"1\"><!-- PAGE_BREAK_INFO_03=016 -->";

// The logo as an embedded PNG scaled to the logo height, with the height it takes in the
// report; empty texts without a readable picture.
QPair<QString, int> logoImage(const QString& path, double heightScale)
{
    // Checked before loading, so a report without a logo logs no warning.
    if (path.isEmpty())
        return qMakePair(QString(), 0);
    const QImage logo(path);
    if (logo.isNull()) {
        qWarning("report logo is no picture: %s", qPrintable(path));
        return qMakePair(QString(), 0);
    }
    // Pictures are only ever shrunk: 400 x 120 pixels become 200 x 60, while one 40 pixels high
    // keeps its size.
    const QImage scaled = logo.height() > HtmlReportTitleAndLogoBlock::kLogoHeightPx
        ? logo.scaledToHeight(HtmlReportTitleAndLogoBlock::kLogoHeightPx, Qt::SmoothTransformation)
        : logo;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !scaled.save(&buffer, "PNG"))
        return qMakePair(QString(), 0);
    const QString element = QStringLiteral("<img src=\"data:image/png;base64, %1\" alt=\"logo\"/>")
                                .arg(QString::fromLatin1(bytes.toBase64()));
    return qMakePair(element, int(std::ceil(scaled.height() * heightScale)));
}

} // namespace

HtmlReportTitleAndLogoBlock::HtmlReportTitleAndLogoBlock(const ReportsNorm* reportsNorm,
                                                         const HtmlReportBlockControlData& control)
    : HtmlReportBlock(reportsNorm)
    , HtmlReportBlockControlData(control)
{
    fillValues();
}

QString HtmlReportTitleAndLogoBlock::htmlTemplate() const
{
    return QString::fromUtf8(kTemplate);
}

void HtmlReportTitleAndLogoBlock::fillValues()
{
    const ReportsNorm& norm = *reportsNorm();
    const QString header = norm.reportHeader().toHtmlEscaped();
    const QString analyzer = norm.analyzerIdentification().toHtmlEscaped();
    const QPair<QString, int> logo =
        logoImage(norm.reportsData()->standardReportAdditionalData().logo(), heightScale());
    const QString headerHeight = textHeight(kTitlePointSize, header, kTextBoxWidthPx, true);
    const QString analyzerHeight = textHeight(kTextPointSize, analyzer, kTextBoxWidthPx, false);

    // A reference, so the inserts below go straight into the block's own map.
    QMap<QString, QString>& values = mutableValues();
    values.insert(QStringLiteral("##REPORT_HEADER##"), header);
    values.insert(QStringLiteral("##ANALYZER##"), analyzer);
    values.insert(QStringLiteral("##LOGO##"), logo.first);
    values.insert(QStringLiteral("##HEADER_HEIGHT##"), headerHeight);
    // The logo spans both lines: the second marker carries what the logo adds.
    const int rest = logo.second - headerHeight.toInt();
    // With a header of 24, an analyzer line of 18 and a logo of 60, the rest is 36, so the markers
    // say 24 and 36 and add up to the logo. Without a logo the rest is negative, is raised to 0,
    // and the analyzer line's own height stands.
    values.insert(QStringLiteral("##ANALYZER_HEIGHT##"),
                  largerHeightText(analyzerHeight, heightText(qMax(0, rest))));
}

} // namespace Reports
