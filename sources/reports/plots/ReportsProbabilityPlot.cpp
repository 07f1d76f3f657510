/*
 * Draws a horizontal bar chart of percentages into a QImage, with one band per item and one row
 * per entry inside it. The render pass first prepares the titles, then computes a geometry from
 * their sizes, and finally paints frame, scale, axis title and items from that geometry. The
 * drawing methods are const and share the stored geometry, band height and title cache, so they
 * depend on the two earlier steps having run for the current items. Range, divisions and scale
 * labels are set separately beforehand, and changing the range or divisions does not rebuild the
 * labels.
 */
#include "ReportsProbabilityPlot.h"

#include <QtCore/QRect>
#include <QtGui/QFontMetrics>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QTextOption>
#include <QtGui/QTransform>

#include <algorithm>
#include <cmath>

namespace Reports {
namespace {

constexpr int kFontPixelSize = 12;
constexpr int kBoldWeight = 75;
constexpr int kMarginPx = 10;
constexpr int kTitlePaddingPx = 20;
constexpr int kColumnGapPx = 10;
constexpr int kRightMarginPx = 20;
constexpr int kRowPaddingPx = 6;
constexpr int kTextGapPx = 3;
constexpr int kBarInsetPx = 3;
constexpr float kRowShare = 0.8f;
// The title cell ends this far right of the title column width (the margin less one pixel).
constexpr int kTitleCellRightPx = kMarginPx - 1 + kColumnGapPx;

const QColor kTitleCellColour(0xe8, 0xe8, 0xe8);
const QColor kFailColour(0xca, 0x09, 0x09);
const QColor kPassColour(0x00, 0xbd, 0x01);
const QColor kPassColourEnd(0x00, 0xb1, 0x38);

// A rectangle given by its inclusive corners.
QRect cornerRect(int x1, int y1, int x2, int y2)
{
    // QRect built from two points includes both, so its width is x2 - x1 + 1. Callers therefore
    // pass start + size - 1 as the far corner: 10 and 19 span 10 pixels.
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

} // namespace

ReportsProbabilityPlot::ReportsProbabilityPlot(QObject* parent)
    : QObject(parent)
{
    m_normalFont.setPixelSize(kFontPixelSize);
    m_boldFont.setPixelSize(kFontPixelSize);
    m_boldFont.setWeight(kBoldWeight);
}

void ReportsProbabilityPlot::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void ReportsProbabilityPlot::setDivisions(int divisions)
{
    m_divisions = divisions;
}

// Uses the current range and divisions, so both must be set first. With zero divisions the
// previous labels stay.
void ReportsProbabilityPlot::buildScaleLabels()
{
    if (m_divisions == 0)
        return;
    // Integer step: 80 to 100 in 4 divisions gives 5 and the labels 80, 85, 90, 95 and 100, one
    // more label than there are divisions.
    const int step = (m_maximum - m_minimum) / m_divisions;
    QStringList labels;
    for (int k = 0; k <= m_divisions; ++k)
        labels << QString::number(m_minimum + k * step);
    m_scaleLabels = labels;
}

// Holds the height computed by the last layout, so it follows the items only after a render.
int ReportsProbabilityPlot::bandHeight() const
{
    return m_bandHeight;
}

// Text shown in place of a bar that would be under one pixel wide. With a minimum of 80, a value
// of 75 gives "< 80%", while 80 itself gives "80%".
QPair<QColor, QString> ReportsProbabilityPlot::shortBarLabel(double value) const
{
    const QString text = m_minimum > value ? QStringLiteral("< %1%") : QStringLiteral("%1%");
    return qMakePair(QColor(Qt::red), text.arg(m_minimum));
}

QImage ReportsProbabilityPlot::render(bool wide)
{
    // Must precede the layout, which takes the title column's width from the prepared texts.
    prepareTitles();
    layout(wide);
    QImage image(m_geometry.imageWidth, m_geometry.imageHeight, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the background has to be filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    drawFrameAndGrid(painter);
    drawScaleLabels(painter);
    drawAxisTitle(painter);
    int top = m_geometry.plotY;
    for (const ReportsProbabilityPlotItem& item : qAsConst(m_items)) {
        drawItem(painter, item, top);
        top += m_bandHeight;
    }
    // Painting has to finish before the image is handed to the caller.
    painter.end();
    return image;
}

void ReportsProbabilityPlot::prepareTitles()
{
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::NoWrap);
    for (const ReportsProbabilityPlotItem& item : qAsConst(m_items)) {
        // Texts are cached by title, so items with equal titles share one and a later render
        // reuses it.
        if (m_titleTexts.contains(item.title()))
            continue;
        QStaticText text(item.title());
        text.setTextFormat(Qt::AutoText);
        text.setTextOption(option);
        // Preparing with the bold font makes size() report the width in the font that drawItem
        // uses, and spares a new text layout when drawing.
        text.prepare(QTransform(), m_boldFont);
        m_titleTexts.insert(item.title(), text);
    }
}

void ReportsProbabilityPlot::layout(bool wide)
{
    Geometry g;
    g.leftMargin = kMarginPx;
    g.plotY = kMarginPx;
    g.imageWidth = wide ? kWideImageWidthPx : kWideImageWidthPx - kNarrowingPx;

    int titleWidth = 0;
    int labelWidth = 0;
    // Starting at 1 keeps the band height positive even when no item has entries.
    int entries = 1;
    const QFontMetrics normalMetrics(m_normalFont);
    for (const ReportsProbabilityPlotItem& item : qAsConst(m_items)) {
        titleWidth = std::max(titleWidth, int(m_titleTexts.value(item.title()).size().width()));
        entries = std::max(entries, item.entryCount());
        for (const ReportsProbabilityPlotEntry& entry : item.entries())
            labelWidth = std::max(labelWidth, normalMetrics.horizontalAdvance(entry.label()));
    }
    g.titleColumnWidth = titleWidth + kTitlePaddingPx;
    g.labelColumnX = g.leftMargin + g.titleColumnWidth + kColumnGapPx;
    g.labelColumnWidth = labelWidth + kTitlePaddingPx;
    // The columns run left to right and the plot takes what remains. A 100 pixel title and a 20
    // pixel label give a title column of 120, labels at 140 with width 40, and the plot at 190;
    // longer texts therefore shorten the bars.
    g.plotX = g.labelColumnX + g.labelColumnWidth + kColumnGapPx;
    g.plotWidth = g.imageWidth - g.plotX - kRightMarginPx;
    g.rowUnit = QFontMetrics(m_boldFont).height() + kRowPaddingPx;
    // The item with the most entries sets the height of every band, so all bands are equal and the
    // image grows with the number of items.
    m_bandHeight = entries * g.rowUnit;
    g.plotHeight = m_items.size() * m_bandHeight;
    g.scaleLabelsY = g.plotY + g.plotHeight + kTextGapPx;
    g.scaleLabelsHeight = normalMetrics.height();
    g.axisTitleY = g.scaleLabelsY + g.scaleLabelsHeight + kTextGapPx;
    g.axisTitleHeight = normalMetrics.height();
    g.imageHeight = g.axisTitleY + g.axisTitleHeight + kMarginPx;
    m_geometry = g;
}

// Pixels per division, kept as a float so that fractions survive. It divides by the divisions, so
// both callers test that they are positive first.
float ReportsProbabilityPlot::gridStep() const
{
    return float(m_geometry.plotWidth) / float(m_divisions);
}

void ReportsProbabilityPlot::drawFrameAndGrid(QPainter& painter) const
{
    const Geometry& g = m_geometry;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        cornerRect(g.plotX, g.plotY, g.plotX + g.plotWidth - 1, g.plotY + g.plotHeight - 1));
    if (m_divisions > 0) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
        const float step = gridStep();
        // Only the inner lines are drawn, since the frame already marks both ends: 4 divisions
        // give three lines.
        for (int i = 1; i < m_divisions; ++i) {
            const int x = int(float(g.plotX) + float(i) * step);
            painter.drawLine(x, g.plotY, x, g.plotY + g.plotHeight);
        }
    }
    painter.restore();
}

void ReportsProbabilityPlot::drawScaleLabels(QPainter& painter) const
{
    if (m_divisions <= 0)
        return;
    const Geometry& g = m_geometry;
    painter.save();
    painter.setFont(m_normalFont);
    const QFontMetrics metrics(m_normalFont);
    const float step = gridStep();
    int x = g.plotX;
    for (const QString& label : m_scaleLabels) {
        const int width = metrics.horizontalAdvance(label);
        // Each label is centred on its grid position, so the last one reaches past the plot into
        // the right margin.
        painter.drawText(QRect(x - width / 2, g.scaleLabelsY, width, g.scaleLabelsHeight),
                         Qt::AlignCenter, label);
        x = int(float(x) + step);
    }
    painter.restore();
}

void ReportsProbabilityPlot::drawAxisTitle(QPainter& painter) const
{
    const Geometry& g = m_geometry;
    painter.save();
    painter.setFont(m_normalFont);
    painter.drawText(QRect(g.plotX, g.axisTitleY, g.plotWidth, g.axisTitleHeight), Qt::AlignCenter,
                     m_title);
    painter.restore();
}

void ReportsProbabilityPlot::drawItem(QPainter& painter, const ReportsProbabilityPlotItem& item,
                                      int top) const
{
    const Geometry& g = m_geometry;
    const int count = item.entryCount();
    if (count > 0) {
        // Rows fill 80 % of the band and the rest is split above and below. A band of 63 pixels
        // with three entries gets a pad of 6 and rows of 16; a single entry in the same band gets
        // one row of 50.
        const int pad = int((1.0f - kRowShare) * float(m_bandHeight) * 0.5f);
        const int rowHeight = int(kRowShare * float(m_bandHeight)) / count;
        int rowTop = top + pad;
        for (const ReportsProbabilityPlotEntry& entry : item.entries()) {
            painter.save();
            painter.setFont(m_normalFont);
            painter.drawText(QRect(g.labelColumnX, rowTop, g.labelColumnWidth, rowHeight),
                             Qt::AlignRight | Qt::AlignVCenter, entry.label());
            painter.restore();
            // An entry with a message shows that text in red across the plot area instead of a
            // bar, and its value is not looked at.
            if (entry.hasMessage()) {
                painter.save();
                painter.setPen(QColor(Qt::red));
                painter.setFont(m_boldFont);
                painter.drawText(cornerRect(g.plotX + kBarInsetPx, rowTop,
                                            g.plotX + g.plotWidth - 1 - kBarInsetPx,
                                            rowTop + rowHeight - 1),
                                 Qt::AlignLeft | Qt::AlignVCenter, entry.message());
                painter.restore();
            } else {
                drawBar(painter, entry, rowTop, rowHeight);
            }
            rowTop += rowHeight;
        }
    }

    // The cell ends one pixel before the label column: with a title column of 120 its right edge
    // is 139 and the labels start at 140. It is drawn even for an item without entries.
    const QRect cell =
        cornerRect(g.leftMargin, top + kBarInsetPx, g.titleColumnWidth + kTitleCellRightPx,
                   top + m_bandHeight - 1 - kBarInsetPx);
    painter.save();
    painter.fillRect(cell, kTitleCellColour);
    const QStaticText text = m_titleTexts.value(item.title());
    const int centreX = (cell.left() + cell.right()) / 2;
    const int centreY = (cell.top() + cell.bottom()) / 2;
    painter.setFont(m_boldFont);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawStaticText(
        QPoint(int(centreX - text.size().width() * 0.5), int(centreY - text.size().height() * 0.5)),
        text);
    painter.restore();
}

void ReportsProbabilityPlot::drawBar(QPainter& painter, const ReportsProbabilityPlotEntry& entry,
                                     int top, int height) const
{
    const Geometry& g = m_geometry;
    const double value = entry.value();
    painter.save();
    // NaN needs its own branch: comparing the limit with it is false, which would count as a pass
    // below, and it cannot be converted to a pixel width. It is drawn as a full-width bar in the
    // fail colour.
    if (std::isnan(value)) {
        painter.setBrush(kFailColour);
        painter.drawRect(cornerRect(g.plotX, top + kBarInsetPx, g.plotX + g.plotWidth - 1,
                                    top + height - 1 - kBarInsetPx));
        painter.restore();
        return;
    }
    // A value far above the scale (an untouched "largest double" cell) must not overflow the
    // pixel arithmetic: the bar ends at the frame.
    const double share = (std::max(value, double(m_minimum)) - m_minimum) / (m_maximum - m_minimum);
    const int barWidth = int(std::min(share, 1.0) * g.plotWidth);
    // A value equal to the limit passes: with a limit of 95, 95 is green and 94.9 is red. The
    // unclamped value is compared, so the scale does not affect the verdict.
    const bool fails = entry.limit() > value;
    const QColor first = fails ? kFailColour : kPassColour;
    const QColor second = fails ? kFailColour : kPassColourEnd;
    // Values slightly above the minimum can land in the text branch too: 80.01 on a 400 pixel plot
    // from 80 to 100 is 0.2 pixels, truncated to 0.
    if (barWidth >= 1) {
        QLinearGradient gradient(QPointF(0, top), QPointF(0, 0));
        gradient.setColorAt(0.0, first);
        gradient.setColorAt(1.0, second);
        painter.setBrush(gradient);
        painter.drawRect(cornerRect(g.plotX, top + kBarInsetPx, g.plotX + barWidth - 1,
                                    top + height - 1 - kBarInsetPx));
    } else {
        const QPair<QColor, QString> label = shortBarLabel(value);
        painter.setPen(QPen(label.first, 1));
        painter.setFont(m_boldFont);
        painter.drawText(cornerRect(g.plotX + kBarInsetPx, top,
                                    g.plotX + g.plotWidth - 1 - kBarInsetPx, top + height - 1),
                         Qt::AlignLeft | Qt::AlignVCenter, label.second);
    }
    painter.restore();
}

} // namespace Reports
