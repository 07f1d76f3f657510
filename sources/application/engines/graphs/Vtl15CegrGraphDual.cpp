/*
 * Paints a graph whose time axis is cut in two by a dual waveform. Scales, start/stop areas and
 * dots take the same path: find the dual waveform, let it split a matrix into a for the first half
 * and b for the second, then work on each half. With no dual waveform the base class does the
 * work, and when the split fails the parts that need it are left out. The waveform is looked up
 * afresh on each call, so nothing about the halves is kept between paints.
 */
#include "Vtl15CegrGraphDual.h"

#include "Vtl15Bank.h"
#include "Vtl15CegrStartStopAreaPainter.h"
#include "Vtl15CmgrPoint.h"
#include "Vtl15CmgrRect.h"
#include "Vtl15CmgrStartStopArea.h"
#include "Vtl15CmgrVerticalCommonRange.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15IegrDraw.h"
#include "Vtl15ImgrWaveformDual.h"

#include <QtCore/QList>
#include <QtCore/QRect>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr Vtl15CmgrStartStopArea::AreaType kStartArea = 0;
constexpr Vtl15CmgrStartStopArea::AreaType kStopArea = 1;

// Compares time only and counts both edges as inside: bounds of 100 to 200 accept 100 and 200 but
// not 201.
bool withinHorizontally(const Vtl15CmgrRect& bounds, qint64 x)
{
    return x >= bounds.left() && x <= bounds.right();
}

// The area begins, ends or lies across the horizontal bounds.
bool overlaps(const Vtl15CmgrStartStopArea& area, const Vtl15CmgrRect& bounds)
{
    // The two end tests miss an area that covers the bounds completely. With bounds 100 to 200, an
    // area of 150 to 300 passes by its begin, while 50 to 250 has neither end inside and passes
    // only by the last test.
    const QPair<qint64, qint64> range = area.range();
    return withinHorizontally(bounds, range.first) || withinHorizontally(bounds, range.second)
        || (range.first < bounds.left() && range.second > bounds.right());
}

} // namespace

Vtl15CegrGraphDual::Vtl15CegrGraphDual(const Vtl15CmgrInt64Range& fixedRange,
                                       int horizontalQuantity, QPair<int, int> scalePainterPair,
                                       const QColor& background, const QColor& foreground,
                                       PenWidth penWidth, QObject* parent)
    : Vtl15CegrGraphFixedYRange(fixedRange, horizontalQuantity, scalePainterPair, background,
                                foreground, false, std::move(penWidth), parent)
{
}

Vtl15CegrGraphDual::~Vtl15CegrGraphDual() = default;

Vtl15ImgrWaveformDual* Vtl15CegrGraphDual::dualWaveform() const
{
    // The list is searched in order and the first match wins, so a second dual waveform would have
    // no say in how the scales and areas are split.
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : waveforms()) {
        if (auto* dual = qobject_cast<Vtl15ImgrWaveformDual*>(waveform.get()))
            return dual;
    }
    return nullptr;
}

Vtl15ImgrWaveformDual* Vtl15CegrGraphDual::dualWaveformOf(const Vtl15CmgrVerticalRange* range)
{
    if (!range)
        return nullptr;
    // qobject_cast gives null for a null pointer, so a range without a waveform of its own falls
    // through to the common range test.
    if (auto* dual = qobject_cast<Vtl15ImgrWaveformDual*>(range->waveform()))
        return dual;
    if (const auto* common = dynamic_cast<const Vtl15CmgrVerticalCommonRange*>(range)) {
        for (int i = 0; i < common->rangeCount(); ++i) {
            const Vtl15CmgrVerticalRange* member = common->rangeAt(i);
            // A common range may have empty slots, and these are skipped in the same way as
            // members that are not dual.
            if (auto* dual =
                    qobject_cast<Vtl15ImgrWaveformDual*>(member ? member->waveform() : nullptr))
                return dual;
        }
    }
    return nullptr;
}

QPointF Vtl15CegrGraphDual::dotToDevice(const Vtl15CegrCoordinateMatrix& matrix,
                                        Vtl15ImgrWaveform* waveform, const Vtl15SmgrDot& dot)
{
    // The waveform passed in decides, not the graph's own dual waveform, so an ordinary waveform
    // in the same graph keeps the base's placement.
    auto* dual = qobject_cast<Vtl15ImgrWaveformDual*>(waveform);
    if (!dual)
        return Vtl15CegrGraphFixedYRange::dotToDevice(matrix, waveform, dot);
    Vtl15CegrCoordinateMatrix a;
    Vtl15CegrCoordinateMatrix b;
    if (!dual->splitCoordinateMatrix(a, b, matrix))
        return QPointF(0, 0);
    const Vtl15CmgrPoint point(dot.x, dot.y);
    // Both halves map the dot before it is known which one it belongs to; the code below only
    // chooses between the two results.
    QPointF deviceA = a.mapToDevice(point);
    QPointF deviceB = b.mapToDevice(point);
    // This case is a dot inside a half's time span but above or below its value range. It keeps
    // its unclamped position, so it may lie outside the plot vertically. The first half is asked
    // first and wins a time that both halves share.
    if (!a.bounds().contains(point) && !b.bounds().contains(point)) {
        if (withinHorizontally(a.bounds(), dot.x))
            return deviceA;
        if (withinHorizontally(b.bounds(), dot.x))
            return deviceB;
    }
    // Outside both halves in time: the half whose nearest edge is nearer the dot's time.
    const QRectF& rectA = a.deviceRect();
    const QRectF& rectB = b.deviceRect();
    // Clamping x to each half's device rectangle and mapping it back gives the time in that half
    // closest to the dot. With halves of 0 to 100 and 500 to 600, a dot at 450 clamps to 100 and
    // 500, the distances are about 350 and 50, and the second half is taken. A dot inside a half
    // has a distance near 0 there, so it also ends in the right half. A tie goes to the first.
    deviceA.setX(qBound(rectA.left(), deviceA.x(), rectA.left() + rectA.width()));
    deviceB.setX(qBound(rectB.left(), deviceB.x(), rectB.left() + rectB.width()));
    const qint64 distanceA = std::llabs(a.mapToScene(deviceA).x() - dot.x);
    const qint64 distanceB = std::llabs(b.mapToScene(deviceB).x() - dot.x);
    return distanceB < distanceA ? deviceB : deviceA;
}

void Vtl15CegrGraphDual::paintStartStopAreas(QPainter* painter,
                                             const Vtl15CegeCoordinateMatrix& view,
                                             const Vtl15CmgeRect64& sceneRect)
{
    Vtl15ImgrWaveformDual* dual = dualWaveform();
    if (!dual) {
        Vtl15CegrGraphFixedYRange::paintStartStopAreas(painter, view, sceneRect);
        return;
    }
    Vtl15CegrCoordinateMatrix a;
    Vtl15CegrCoordinateMatrix b;
    if (!dual->splitCoordinateMatrix(a, b, graphMatrix(view)))
        return;
    // The vertical extent of the whole graph and that of the visible part are passed separately,
    // since a zoomed view shows only a section of the scene.
    const QPair<double, double> graphRange(double(sceneRect.top()), double(sceneRect.bottom()));
    const Vtl15CmgeRect64 shown = view.sceneRect();
    const QPair<double, double> viewRange(double(shown.top()), double(shown.bottom()));
    const Vtl15CmgrStartStopArea* start = startStopArea(kStartArea);
    const Vtl15CmgrStartStopArea* stop = startStopArea(kStopArea);
    const Vtl15CegrStartStopAreaPainter areas;
    for (const Vtl15CmgrStartStopArea* area : {start, stop}) {
        if (!area)
            continue;
        const Vtl15CmgrStartStopArea* other = area == start ? stop : start;
        // The second half is tested first and the tests exclude each other, so an area that
        // reaches into both halves is painted once, in the second. An area in neither half is not
        // painted. The opposite area goes along as well and is null when the graph has only one.
        if (overlaps(*area, b.bounds()))
            areas.paint(painter, b, *area, graphRange, viewRange, other);
        else if (overlaps(*area, a.bounds()))
            areas.paint(painter, a, *area, graphRange, viewRange, other);
    }
}

void Vtl15CegrGraphDual::paintScales(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                                     const Vtl15CmgeRect64& sceneRect, bool grid, bool labels)
{
    Vtl15ImgrWaveformDual* dual = dualWaveform();
    if (!dual) {
        Vtl15CegrGraphFixedYRange::paintScales(painter, view, sceneRect, grid, labels);
        return;
    }
    const Vtl15CegrCoordinateMatrix matrix = graphMatrix(view);
    Vtl15CegrHorizontalScalePainter& horizontal = horizontalScalePainter();
    const std::shared_ptr<Vtl15ImgrWaveform> first = waveform(0);
    if (labels && first && first->draw()) {
        // The shift and the maximum order are set on the shared horizontal painter before either
        // half is painted, so both halves use the same values.
        horizontal.setLabelShift(first->draw()->horizontalShift(matrix));
        horizontal.setMaximumOrder(horizontalEnd());
    }
    Vtl15CegrCoordinateMatrix a;
    Vtl15CegrCoordinateMatrix b;
    if (dual->splitCoordinateMatrix(a, b, matrix)) {
        if (isRelativeHorizontal()) {
            // For relative time each half is moved by its own begin: a half of 5000 to 8000 that
            // starts at 5000 is labelled 0 to 3000. Only these local copies move; the vertical
            // scales below split matrices of their own.
            a.bounds().translate(-dual->horizontalRangeA().first, 0.0);
            b.bounds().translate(-dual->horizontalRangeB().first, 0.0);
        }
        if (painter)
            m_gapPainter.paint(painter, a, b);
        // Where labels of the two halves collide at the gap, the second half's label is shown.
        QList<QRect> drawn;
        // The second half must be painted first, because its paint fills the list that the first
        // half's paint then avoids. The painter holds only a pointer to this local list, so both
        // settings are reset to null before the list goes out of scope.
        horizontal.setDrawnLabelRects(&drawn);
        horizontal.paint(painter, b, horizontalQuantity(), horizontalScaleType(), grid, labels);
        horizontal.setDrawnLabelRects(nullptr);
        horizontal.setAvoidedLabelRects(&drawn);
        horizontal.paint(painter, a, horizontalQuantity(), horizontalScaleType(), grid, labels);
        horizontal.setAvoidedLabelRects(nullptr);
    }

    Vtl15CmgrVerticalRangeCommander* commander = verticalRangeCommander();
    if (!commander)
        return;
    Vtl15CegrVerticalScalePainter& leftPainter = verticalScalePainter(Bank_Left);
    Vtl15CegrVerticalScalePainter& rightPainter = verticalScalePainter(Bank_Right);
    leftPainter.setSide(Bank_Left);
    rightPainter.setSide(Bank_Right);
    const QRectF plot = plotRect(view.deviceRect());
    // The left scale has to be painted before the right one, as its tick count and outer ticks are
    // read back afterwards.
    if (Vtl15CmgrVerticalRange* left = commander->selectedRange(Bank_Left)) {
        const Vtl15CegrCoordinateMatrix m = waveformMatrix(plot, view.sceneRect(), left->range(),
                                                           sceneRect.top(), sceneRect.bottom());
        paintDualVerticalScale(painter, leftPainter, m, left, grid, labels, true);
        const double t = m.bounds().top();
        const double bottom = m.bounds().bottom();
        // The right scale gets the left one's tick count and the shares of the height left free
        // beyond the outer ticks, so that the ticks of both can line up. With bounds of 0 to 200
        // and ticks from 20 to 180, both shares are 20 / 200 = 0.1.
        rightPainter.setAlignment(leftPainter.tickCount(),
                                  (leftPainter.minimumTick() - t) / (bottom - t),
                                  (bottom - leftPainter.maximumTick()) / (bottom - t));
    }
    if (Vtl15CmgrVerticalRange* right = commander->selectedRange(Bank_Right)) {
        const Vtl15CegrCoordinateMatrix m = waveformMatrix(plot, view.sceneRect(), right->range(),
                                                           sceneRect.top(), sceneRect.bottom());
        paintDualVerticalScale(painter, rightPainter, m, right, grid, labels, false);
    }
}

void Vtl15CegrGraphDual::paintDualVerticalScale(QPainter* painter,
                                                Vtl15CegrVerticalScalePainter& scalePainter,
                                                const Vtl15CegrCoordinateMatrix& matrix,
                                                Vtl15CmgrVerticalRange* range, bool grid,
                                                bool labels, bool labelsOnFirstHalf)
{
    // Each range is checked by itself: a range without a dual waveform gets one undivided scale
    // even when the rest of the graph is split.
    Vtl15ImgrWaveformDual* dual = dualWaveformOf(range);
    if (!dual) {
        paintVerticalScale(painter, scalePainter, matrix, range, grid, labels);
        return;
    }
    Vtl15CegrCoordinateMatrix a;
    Vtl15CegrCoordinateMatrix b;
    if (!dual->splitCoordinateMatrix(a, b, matrix))
        return;
    // The range is drawn over each half with its own matrix, and labels appear on one half only,
    // so the values are not written twice. With labels off, neither half shows them.
    paintVerticalScale(painter, scalePainter, a, range, grid, labels && labelsOnFirstHalf);
    paintVerticalScale(painter, scalePainter, b, range, grid, labels && !labelsOnFirstHalf);
}

} // namespace Vtl15
