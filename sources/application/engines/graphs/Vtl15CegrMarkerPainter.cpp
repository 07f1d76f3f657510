/*
 * Turns a marker's position, given as fractions of the plot measured from its centre, into device
 * pixels and draws the cross hair and two concentric rings there. The same step fills a Box with
 * the place and pen of the number, which paintBox() draws later, once the caller has set the
 * index. boxLess() gives the caller a left-to-right order for the boxes. The painter keeps no
 * state, so the Box carries all that passes between the two steps.
 */
#include "Vtl15CegrMarkerPainter.h"

#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CmgrMarker.h"
#include "Vtl15CmgrViewMarker.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15ImgrWaveform.h"

#include <QtCore/QLine>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QPainter>

namespace Vtl15 {

namespace {

// With a half length of 15 the box starts 10 pixels right of the marker's centre and 25 above it;
// being 15 high, it ends 10 above.
constexpr int kBoxOffsetX = Vtl15CegrMarkerPainter::kCrossHalfLength - 5;
constexpr int kBoxOffsetY = Vtl15CegrMarkerPainter::kCrossHalfLength + 10;
constexpr int kOuterRingWidth = 3;
constexpr int kOuterRingWidthSelected = 5;
constexpr int kInnerRingWidth = 1;
constexpr int kInnerRingWidthSelected = 3;
constexpr int kBoxPenWidthLimit = 3;
constexpr int kBoxPenWidth = 2;
constexpr int kBoxAlpha = 208;

// The colour of the followed waveform while it is shown; grey otherwise.
QColor ringColour(const Vtl15CmgrViewMarker& marker)
{
    const Vtl15CmgrMarker* followed = marker.marker();
    const Vtl15ImgrWaveform* waveform = followed ? followed->waveform() : nullptr;
    // A missing marker, waveform or info ends in a null info here, and so in grey.
    const QSharedPointer<Vtl15CpcWaveformInfo> info =
        waveform ? waveform->waveformInfo() : QSharedPointer<Vtl15CpcWaveformInfo>();
    return info && info->isVisible() ? info->color() : QColor(Qt::gray);
}

} // namespace

Vtl15CegrMarkerPainter::~Vtl15CegrMarkerPainter() = default;

void Vtl15CegrMarkerPainter::paint(Box& box, QPainter* painter,
                                   const Vtl15CegrCoordinateMatrix& matrix,
                                   const Vtl15CmgrViewMarker& marker) const
{
    const QRectF& plot = matrix.deviceRect();
    // Zero is the centre and ±0.5 the edges: in a plot at x 100 and 400 wide, a marker x of 0.25
    // gives 100 + 200 + 100 = 400.
    const double mx = plot.x() + plot.width() / 2 + marker.x() * plot.width();
    const double my = plot.y() + plot.height() / 2 + marker.y() * plot.height();
    box.rectangle = QRect(int(mx + kBoxOffsetX), int(my - kBoxOffsetY), kBoxSize, kBoxSize);
    QPen inner(ringColour(marker), marker.isSelected() ? kInnerRingWidthSelected : kInnerRingWidth,
               Qt::SolidLine);
    // The box is complete before the painter is tested, so the caller can place it even when
    // nothing is drawn.
    box.pen = inner;
    if (!painter || !painter->device())
        return;

    painter->save();
    painter->setClipRect(plot, Qt::ReplaceClip);
    painter->setBrush(QColor(Qt::transparent));
    QPen cross = painter->pen();
    cross.setWidth(1);
    cross.setBrush(QColor(Qt::black));
    cross.setStyle(Qt::DotLine);
    painter->setPen(cross);
    painter->drawLine(
        QLine(int(mx - kCrossHalfLength), int(my), int(mx + kCrossHalfLength), int(my)));
    painter->drawLine(
        QLine(int(mx), int(my - kCrossHalfLength), int(mx), int(my + kCrossHalfLength)));

    const QRectF ring(mx - kCrossHalfLength, my - kCrossHalfLength, 2 * kCrossHalfLength,
                      2 * kCrossHalfLength);
    // The black ring goes first and is 2 pixels wider than the coloured one (3 to 1, selected 5 to
    // 3), which leaves a black edge on both sides of the colour.
    painter->setPen(QPen(QColor(Qt::black),
                         marker.isSelected() ? kOuterRingWidthSelected : kOuterRingWidth,
                         Qt::SolidLine));
    painter->drawEllipse(ring);
    painter->setPen(inner);
    painter->drawEllipse(ring);
    painter->restore();
}

void Vtl15CegrMarkerPainter::paintBox(QPainter* painter, const Box& box) const
{
    if (!painter || !painter->device())
        return;
    painter->save();
    QPen pen = box.pen;
    // A selected marker's pen is 3 wide, reaches the limit and is thinned to 2; an unselected one
    // stays at 1.
    if (pen.width() >= kBoxPenWidthLimit)
        pen.setWidth(kBoxPenWidth);
    painter->setPen(pen);
    QColor background(Qt::white);
    background.setAlpha(kBoxAlpha);
    painter->fillRect(box.rectangle, background);
    painter->drawRect(box.rectangle);
    painter->drawText(box.rectangle, Qt::AlignCenter, QStringLiteral("%1").arg(box.index + 1));
    painter->restore();
}

bool Vtl15CegrMarkerPainter::boxLess(const Box& a, const Box& b)
{
    return a.rectangle.left() < b.rectangle.left();
}

} // namespace Vtl15
