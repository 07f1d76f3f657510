/*
 * Writes the energy cost report as one HTML string and its pictures as PNG into files the caller
 * supplies. build() goes from top to bottom: title line with logo, header rows, then for each
 * tariff kind a zone table followed by its cost plot. A picture is first written to its file and
 * only then referenced by file name, so a missing file or renderer costs the picture but not the
 * text. Texts pass through an HTML conversion on their way in, while formatted numbers are
 * inserted directly.
 */
#include "ReportsTariffsHtml.h"

#include "HtmlTemplateParts.h"
#include "ReportsTariffsFormat.h"
#include "ReportsTariffsPlotModel.h"
#include "ReportsTariffsPlotRenderer.h"
#include "Vtl15Bank.h"
#include "Vtl15CegrGraphTariff.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CetfTariffsCurrencyFormater.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CpcWaveformInfo.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <memory>

namespace Vtl15 {

namespace {

using namespace ReportsTariffsFormat;

// The longer side of the logo in the header, in pixels.
constexpr int kLogoSizePx = 290;
// Serves both the waveform and the width callback given to the graph, so change it here for both.
constexpr int kCostLinePenWidth = 2;
constexpr int kPlotMarginLeftPx = 80;
constexpr int kPlotMarginTopPx = 20;
constexpr int kPlotMarginRightPx = 30;
constexpr int kPlotMarginBottomPx = 50;
const QColor kCostLineColor(32, 74, 135);

// The class names must match those written in build(), for example r1 and r2 for the alternating
// zone rows and total for the last one.
const char* const kStyleSheet =
    "body { font-family: Arial, Verdana, Helvetica, sans-serif; font-size: 12px }\n"
    "table.data { border-collapse: collapse; width: 100% }\n"
    "table.data td, table.data th { padding: 2px 6px; border-bottom: 1px solid #BBBBBB }\n"
    "table.data th { background-color: #ffcf91; text-align: left }\n"
    "td.number, th.number { text-align: right }\n"
    "tr.r1 { background-color: #EEEEEE }\n"
    "tr.r2 { background-color: #FFFFFF }\n"
    "tr.total td { font-weight: bold; background-color: #E0E0E0 }\n"
    "td.celldescription { font-weight: bold }\n"
    "h2 { text-align: center; font-size: 20pt }\n"
    "h3 { font-size: 14pt; margin-top: 16px }\n"
    "hr { color: #555555 }\n";

// Replaces the angle brackets, the ampersand and the double quote, but not the apostrophe;
// attributes that take such text must therefore stay in double quotes.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// Writes the image as PNG over what the open file holds; false for a missing, closed or
// read-only file or a failed write.
bool writePng(QFile* file, const QImage& image)
{
    if (!file || !file->isOpen() || !file->isWritable() || image.isNull())
        return false;
    // Emptying the file first keeps the tail of a longer earlier picture from remaining behind a
    // shorter new one.
    if (!file->seek(0) || !file->resize(0))
        return false;
    // The result is kept so that flush() runs even after a failed save. The file stays open, so
    // without the flush the picture could still sit in the buffer when the page is read.
    const bool written = image.save(file, "PNG");
    return file->flush() && written;
}

// Drops the directory, so the page finds its pictures only when they lie beside it. The file must
// not be null; build() calls this only after writePng() has succeeded.
QString imageName(const QFile* file)
{
    return QFileInfo(file->fileName()).fileName();
}

// The cost plot of one tariff: its running cost over the range and its zones shaded, drawn by
// the program's plot renderer; a null image without one.
QImage costPlot(const Vtl15CprTariffs::Tariff& tariff, const QString& currency, qint64 period)
{
    // Without a renderer the null image makes writePng() return false, and the report goes on
    // without this plot.
    const ReportsTariffsPlotRenderer* renderer = ReportsTariffsPlotRenderer::installed();
    if (!renderer)
        return QImage();
    // Declared before the graph, so that the graph lets go of them first.
    ReportsTariffsPlotModel model(tariff.times, tariff.costs, period);
    // The waveform gets plain pointers to the model and to this object, so both must live until
    // rendering is over.
    Vtl15CegrLineDraw draw;
    auto waveform = std::make_shared<Vtl15CmgrBoundedWaveform>();
    waveform->setDataModel(&model);
    waveform->setDraw(&draw);
    waveform->setWaveformInfo(QSharedPointer<Vtl15CpcWaveformInfo>::create(
        model.valueType(), true, kCostLineColor, int(Qt::SolidLine), kCostLinePenWidth,
        tariff.name));
    Vtl15CegrGraphTariff graph({0, 0}, [](bool) { return kCostLinePenWidth; });
    graph.setCurrency(currency);
    // Room for the cost labels and the title beside them; no right scale.
    graph.setMargins(kPlotMarginLeftPx, kPlotMarginTopPx, kPlotMarginRightPx, kPlotMarginBottomPx);
    // A tariff without times adds no cost line, but the graph is still rendered.
    if (!tariff.times.isEmpty()) {
        graph.addWaveform(waveform);
        // The scale of the cost line itself, which the graph keeps from zero up.
        if (Vtl15CmgrVerticalRangeCommander* commander = graph.verticalRangeCommander())
            commander->selectRange(Bank_Left, waveform.get());
    }
    for (int type : {Vtl15CprTariffs::kPeakAreaType, Vtl15CprTariffs::kOffPeakAreaType})
        graph.setTariffTopAreas(type, tariff.areaRanges(type));
    // build() uses the same width constant in the img tag, so a change there affects both the
    // rendered size and the shown size.
    return renderer->render(
        &graph, QSize(ReportsTariffsHtml::kPlotWidthPx, ReportsTariffsHtml::kPlotHeightPx));
}

} // namespace

ReportsTariffsHtml::ReportsTariffsHtml(const Vtl15CprTariffs& tariffs,
                                       const Reports::ReportAdditionalData& header)
    : m_tariffs(tariffs)
    , m_header(header)
{
}

// Each file may be null or closed, in which case its picture is left out. Files in use must be
// open for writing and are left open on return.
QString ReportsTariffsHtml::build(QFile* logo, QFile* plotC11, QFile* plotC12a,
                                  QFile* plotC22a) const
{
    const QString title = tr("Energy cost report");
    // The page declares UTF-8, so the caller has to encode the returned string that way. The style
    // sheet is embedded, so the page needs no file beyond its pictures.
    QString html = QStringLiteral("<html>\n<head>\n<meta http-equiv=\"Content-Type\" "
                                  "content=\"text/html; charset=UTF-8\" />\n<title>")
        + escaped(title) + QStringLiteral("</title>\n<style type=\"text/css\">\n")
        + QLatin1String(kStyleSheet) + QStringLiteral("</style>\n</head>\n<body>\n");

    // Title line: the logo, the title and the date of the report.
    QString logoCell;
    // An empty or unreadable logo path gives a null image, which writePng() refuses before
    // touching the file; the cell then stays empty.
    const QImage logoImage = m_header.logo().isEmpty() ? QImage() : QImage(m_header.logo());
    if (writePng(logo, logoImage)) {
        // Only the longer side is fixed, so the proportions are kept: a 600 x 300 logo gets width
        // 290 and appears 145 high, a 300 x 600 one gets height 290. A square logo takes the
        // width.
        const QString side = logoImage.width() < logoImage.height() ? QStringLiteral("height")
                                                                    : QStringLiteral("width");
        logoCell = QStringLiteral("<img src=\"%1\" %2=\"%3\" alt=\"logo\" />")
                       .arg(escaped(imageName(logo)), side)
                       .arg(kLogoSizePx);
    }
    html += QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr><td>")
        + logoCell + QStringLiteral("</td><td width=\"80%\"><h2>") + escaped(title)
        + QStringLiteral("</h2></td><td><b>") + escaped(tr("Date:")) + QStringLiteral("</b><br>")
        + escaped(dateTimeText(Vtl15CmtDateTime::fromQDateTime(QDateTime::currentDateTime())))
        + QStringLiteral("</td></tr></table>\n<hr size=\"1\">\n");

    // The report header and the priced range.
    html += QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\">\n");
    // Appends straight to html, so the order of the calls is the order of the rows. Labels are
    // escaped, whereas values go through enteredTextAsHtml().
    const auto row = [&html](const QString& label, const QString& value) {
        html += QStringLiteral("<tr><td class=\"celldescription\">") + escaped(label)
            + QStringLiteral("</td><td>") + Reports::enteredTextAsHtml(value)
            + QStringLiteral("</td></tr>\n");
    };
    if (!m_header.reportNumber().isEmpty())
        row(tr("Report number:"), m_header.reportNumber());
    for (const QPair<QString, QString>& item : shownHeaderItems(m_header))
        row(item.first, item.second);
    row(tr("Start:"), dateTimeText(m_tariffs.range().begin()));
    row(tr("Stop:"), dateTimeText(m_tariffs.range().end()));
    row(tr("Intervals priced:"), QString::number(m_tariffs.intervalCount()));
    row(tr("Intervals without data:"), QString::number(m_tariffs.missingIntervalCount()));
    html += QStringLiteral("</table>\n<hr size=\"1\">\n");

    // Titles and plot files are both indexed by tariff kind, so the two arrays must keep the same
    // order as tariff(kind).
    const QString kindTitles[Vtl15CprTariffs::kTariffKindCount] = {
        tr("Single-zone tariff (C11)"), tr("Multi-zone tariff (C12a)"), tr("Annual tariff (C22a)")};
    QFile* const plots[Vtl15CprTariffs::kTariffKindCount] = {plotC11, plotC12a, plotC22a};
    // Used for the column heading only; the cells hold bare amounts.
    const Vtl15CetfTariffsCurrencyFormater money(m_tariffs.currency());
    for (int kind = 0; kind < Vtl15CprTariffs::kTariffKindCount; ++kind) {
        const Vtl15CprTariffs::Tariff& tariff = m_tariffs.tariff(kind);
        html += QStringLiteral("<h3>") + escaped(kindTitles[kind]);
        if (!tariff.name.isEmpty())
            html += QStringLiteral(": ") + escaped(tariff.name);
        html += QStringLiteral("</h3>\n<table class=\"data\">\n<tr><th>") + escaped(tr("Zone"))
            + QStringLiteral("</th><th class=\"number\">") + escaped(tr("Price")) + QLatin1Char(' ')
            + escaped(priceUnit(m_tariffs.currency()))
            + QStringLiteral("</th><th class=\"number\">") + escaped(tr("Energy [kWh]"))
            + QStringLiteral("</th><th class=\"number\">") + escaped(tr("Cost")) + QLatin1Char(' ')
            + escaped(money.label({})) + QStringLiteral("</th></tr>\n");
        // Restarts for each tariff, so three zones are shaded r1, r2, r1.
        int shade = 0;
        // The number texts are digits or "---" and need no escaping. Energy is held in Wh, so 1500
        // prints as 1.500 under the kWh heading, and a price of 0.625 prints as 0.625 because
        // trailing zeros are cut down to two decimals; the decimal sign follows the locale.
        for (const Vtl15CprTariffs::Zone& zone : tariff.zones) {
            html += QStringLiteral("<tr class=\"%1\"><td>").arg(shade++ % 2 == 0 ? "r1" : "r2")
                + escaped(zone.name) + QStringLiteral("</td><td class=\"number\">")
                + priceText(zone.price) + QStringLiteral("</td><td class=\"number\">")
                + energyText(zone.energy) + QStringLiteral("</td><td class=\"number\">")
                + moneyText(zone.cost) + QStringLiteral("</td></tr>\n");
        }
        // The total comes from the tariff's own fields and is not added up from the rows above.
        // The empty cell stands under the price heading and keeps energy and cost in their
        // columns.
        html += QStringLiteral("<tr class=\"total\"><td>") + escaped(tr("Total"))
            + QStringLiteral("</td><td></td><td class=\"number\">") + energyText(tariff.energy)
            + QStringLiteral("</td><td class=\"number\">") + moneyText(tariff.cost)
            + QStringLiteral("</td></tr>\n</table>\n");
        // The img tag is written only once the PNG is in its file, so a failed plot leaves the
        // table without a broken picture.
        if (writePng(plots[kind],
                     costPlot(tariff, m_tariffs.currency(), m_tariffs.intervalPeriod()))) {
            html += QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\" alt=\"%3\" "
                                   "/></p>\n")
                        .arg(escaped(imageName(plots[kind])))
                        .arg(kPlotWidthPx)
                        .arg(escaped(tr("Cost plot")));
            // The colour legend belongs to the shaded zones, so it is dropped when the tariff has
            // no areas, and also when there is no plot.
            if (!tariff.areas.isEmpty())
                html += QStringLiteral("<p>")
                    + escaped(tr("Orange: peak hours; blue: off-peak "
                                 "hours."))
                    + QStringLiteral("</p>\n");
        }
    }
    html += QStringLiteral("<hr size=\"1\">\n</body>\n</html>\n");
    return html;
}

} // namespace Vtl15
