/*
 * Turns a start/stop period into a shaded rectangle on the plot and a label box above it. paint()
 * asks geometry() for the pixel positions, draws the shading under one clip, then has separate()
 * move the label clear of the neighbour's and draws it under a second, taller clip. The
 * neighbour's geometry is worked out afresh and used just for that comparison, so one call draws
 * one area and one label. Nothing but the loaded label picture is kept between calls.
 */
#include "Vtl15CegrStartStopAreaPainter.h"

#include "ScreenPictures.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CmgrPoint.h"
#include "Vtl15CmgrStartStopArea.h"

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QPixmap>

namespace Vtl15 {

namespace {

// The label's text keeps this much room beside it.
constexpr int kTextPadding = 4;
constexpr int kShadeAlpha = 64;
// The strip above the plot the labels may use.
constexpr int kStripAbovePlot = 20;
constexpr char kLabelImage[] = ":/pixmaps/plots/startstop.png";

// Both edges count as inside, so a boundary that falls exactly on the plot's border is still
// treated as visible.
bool insidePlot(double x, const QRectF& plot)
{
    return x >= plot.x() && x <= plot.x() + plot.width();
}

QRectF withLeft(const QRectF& box, double left, double width)
{
    return {left, box.y(), width, box.height()};
}

// The label background: the picture stretched into the box.
void drawLabelBackground(QPainter* painter, const QRect& box)
{
    registerScreenPictures();
    // Loaded once, when the first label is drawn, and reused afterwards. That first load reads a
    // resource path, which is why registerScreenPictures() is called ahead of it.
    static const QPixmap image(QString::fromLatin1(kLabelImage));
    painter->drawPixmap(box, image);
}

} // namespace

Vtl15CegrStartStopAreaPainter::~Vtl15CegrStartStopAreaPainter() = default;

Vtl15CegrStartStopAreaPainter::Geometry
Vtl15CegrStartStopAreaPainter::geometry(const Vtl15CegrCoordinateMatrix& matrix,
                                        const Vtl15CmgrStartStopArea& area,
                                        const QFontMetrics& metrics)
{
    Geometry g;
    const QRectF& plot = matrix.deviceRect();
    // mapToDevice() takes a whole point, but just x is used here; the bounds' value merely
    // completes it.
    const double value = matrix.bounds().top();
    const double x1 = matrix.mapToDevice(Vtl15CmgrPoint(area.range().first, value)).x();
    const double x2 = matrix.mapToDevice(Vtl15CmgrPoint(area.range().second, value)).x();
    const double right = plot.x() + plot.width();
    g.beginVisible = insidePlot(x1, plot);
    g.endVisible = insidePlot(x2, plot);
    // The last case is a period that covers the whole plot, with both ends outside. For a plot
    // from 50 to 450, x1 = 20 and x2 = 500 is visible although neither end is.
    g.visible = g.beginVisible || g.endVisible || (x1 < plot.x() && x2 > right);
    // Area, text and label stay at their defaults here, so callers have to test visible before
    // using them, as paint() and separate() do.
    if (!g.visible)
        return g;
    g.area = QRectF(x1, plot.y(), x2 - x1, plot.height());
    g.visibleLeft = g.beginVisible ? x1 : plot.x();
    const double visibleEnd = g.endVisible ? x2 : right;
    // The end column is counted too: a visible part from 60 to 80 is 21 pixels wide.
    g.visibleWidth = visibleEnd - g.visibleLeft + 1;

    const bool start = area.type() == 0;
    // Translated in the context of QObject, where the other plot labels are.
    g.text = start ? QObject::tr("START") : QObject::tr("STOP");
    g.textWidth = metrics.horizontalAdvance(g.text) + kTextPadding;
    const QRectF box(g.visibleLeft, plot.y() - kLabelAbovePlot, g.visibleWidth, kLabelHeight);
    // Text that fits gets a box as wide as the visible part. Otherwise the box takes the text's
    // width and has to be placed so that it sticks out on one side.
    if (g.textWidth <= g.visibleWidth) {
        g.label = box;
        return g;
    }
    double left = 0;
    if (start) {
        // Ends where the visible part ends.
        left = g.visibleLeft + g.visibleWidth - g.textWidth;
        // With a plot from 50 to 450, a visible part from 60 to 80 and a text width of 40, left is
        // 60 + 21 - 40 = 41 and is raised to 50 to stay in the plot.
        if (g.endVisible)
            left = qMax(left, plot.x());
        else if (g.beginVisible)
            left = qMin(left, right - g.textWidth);
    } else {
        left = g.visibleLeft;
        // A STOP box starts where its area starts, unless it would pass the right edge: with that
        // edge at 450, a start at 440 and a text width of 40, it moves back to 410.
        if (g.beginVisible)
            left = qMin(left, right - g.textWidth);
        else
            left = qMax(left, plot.x());
    }
    g.label = withLeft(box, left, g.textWidth);
    return g;
}

void Vtl15CegrStartStopAreaPainter::separate(const QRectF& plot, Geometry& start, Geometry& stop)
{
    if (!start.visible || !stop.visible || !start.label.intersects(stop.label))
        return;
    const QRectF overlap = start.label.intersected(stop.label);
    QRectF first = start.label;
    // The START box is cut at the overlap if its text still fits. Otherwise it keeps the text
    // width and slides left, at most to the plot's edge. Boxes 100 to 160 and 130 to 200 with
    // 40-pixel texts leave 30 pixels, so START moves to 90 to 130.
    if (overlap.left() - first.left() >= start.textWidth)
        first = withLeft(first, first.left(), overlap.left() - first.left());
    else
        first = withLeft(first, qMax(plot.x(), overlap.left() - start.textWidth), start.textWidth);
    // Positive when START could not move far enough left. If the plot begins at 100 in that
    // example, START is 100 to 140, shift is 10, and STOP becomes 140 to 200, giving up width but
    // never less than its text needs.
    const double shift = first.right() - stop.label.left();
    QRectF second =
        withLeft(stop.label, first.right(), qMax(stop.label.width() - shift, stop.textWidth));
    const double right = plot.x() + plot.width();
    // An overhang on the right moves both boxes by the same amount, so they stay side by side.
    if (second.right() > right) {
        const double back = second.right() - right;
        first.translate(-back, 0);
        second.translate(-back, 0);
    }
    if (start.area.intersects(stop.area))
        first = first.united(second);
    start.label = first;
    stop.label = second;
}

void Vtl15CegrStartStopAreaPainter::paint(QPainter* painter,
                                          const Vtl15CegrCoordinateMatrix& matrix,
                                          const Vtl15CmgrStartStopArea& area,
                                          const QPair<double, double>& rangeA,
                                          const QPair<double, double>& rangeB,
                                          const Vtl15CmgrStartStopArea* other) const
{
    if (!painter || !painter->device())
        return;
    const QFontMetrics metrics(painter->font());
    Geometry g = geometry(matrix, area, metrics);
    if (!g.visible)
        return;
    const QRectF& plot = matrix.deviceRect();

    // The shading reaches one pixel further where the graph's ranges say the data end there.
    const double topValue = matrix.mapToScene(plot.topLeft()).y();
    const double bottomValue = matrix.mapToScene(plot.bottomLeft()).y();
    // Which end of the two ranges counts depends on the direction of the value axis. With larger
    // values at the top, the first members decide about the extra row at the top and the second
    // members about the one at the bottom.
    const bool topLarger = topValue > bottomValue;
    const double keepA = topLarger ? rangeA.second : rangeA.first;
    const double keepB = topLarger ? rangeB.second : rangeB.first;
    const double growA = topLarger ? rangeA.first : rangeA.second;
    const double growB = topLarger ? rangeB.first : rangeB.second;
    const int extraHeight = keepA == keepB ? 1 : 0;
    if (growA != growB)
        g.area.adjust(0, -1, 0, 0);

    painter->save();
    // Taken from the area after its possible growth, so the added top row is not cut off. A
    // one-pixel outline covers one column and one row more than the rectangle's size: the + 1
    // keeps the right line, and extraHeight decides whether the bottom line shows.
    painter->setClipRect(QRect(int(g.area.x()), int(g.area.y()), int(g.area.width()) + 1,
                               int(g.area.height()) + extraHeight),
                         Qt::ReplaceClip);
    QColor shade(255, 128, 0);
    shade.setAlpha(kShadeAlpha);
    painter->setBrush(QBrush(shade));
    painter->setPen(QPen(QColor(255, 128, 0)));
    painter->drawRect(g.area);

    if (other) {
        Geometry neighbour = geometry(matrix, *other, metrics);
        // separate() expects the START area first, whichever of the two is being painted. Both
        // calls then reach the same layout, and each label lands in its own place.
        if (area.type() == 0)
            separate(plot, g, neighbour);
        else
            separate(plot, neighbour, g);
    }

    // The label lies above the shaded area, so the earlier clip must be replaced, not narrowed;
    // the strip is taller than kLabelAbovePlot.
    painter->setClipRect(QRectF(plot.x(), plot.y() - kStripAbovePlot, plot.width() + 1,
                                plot.height() + kStripAbovePlot),
                         Qt::ReplaceClip);
    const QRect label = g.label.toRect();
    drawLabelBackground(painter, label);
    painter->setPen(QColor(Qt::white));
    painter->drawText(QRect(label.x() + 1, label.y(), label.width() - 1, label.height()),
                      Qt::AlignCenter, g.text);
    painter->restore();
}

} // namespace Vtl15
