/*
 * Paints a value/duration graph with an upper and a lower limit curve, in one of two draw modes.
 * The mode selects the fixed vertical range and the kind of curve; setUpVerticalRanges pushes that
 * range into the commander before each paint and each point search, so dots, scale and curves
 * agree. Curve points are stored normalised and pass through scenePoint into scene coordinates,
 * then through a matrix to the device. ANSI curves become polylines through their points, CBEMA
 * curves a sampled hyperbola.
 */
#include "Vtl15CegrGraphCurve.h"

#include "LogScale.h"
#include "Vtl15Bank.h"
#include "Vtl15CegCramer2x2.h"
#include "Vtl15CmgrCurveANSI.h"
#include "Vtl15CmgrCurveLimits.h"
#include "Vtl15CmgrCurveLine.h"
#include "Vtl15CmgrCurvePoint.h"
#include "Vtl15CmgrPoint.h"
#include "Vtl15CmgrRect.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15IegrDraw.h"
#include "Vtl15ImgrWaveform.h"
#include "Vtl15MeasureUnits.h"

#include <QtCore/QtDebug>
#include <QtGui/QBrush>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

constexpr qint64 kMillisecondNs = 1000000;
constexpr qint64 kSecondNs = 1000 * kMillisecondNs;

// 1 ms to 100 s, the same for both draw modes.
const Vtl15CmgrInt64Range
    kAnsiDurations(qint64(Vtl15CmtDateTimeSpan(kMillisecondNs).nanoseconds()),
                   qint64(Vtl15CmtDateTimeSpan(100 * kSecondNs).nanoseconds()));
const Vtl15CmgrInt64Range
    kCbemaDurations(qint64(Vtl15CmtDateTimeSpan(kMillisecondNs).nanoseconds()),
                    qint64(Vtl15CmtDateTimeSpan(100 * kSecondNs).nanoseconds()));
const Vtl15CmgrDoubleRange kWideValues(0.0, 300.0);
const Vtl15CmgrDoubleRange kAnsiValues(0.0, 200.0);

// A normalised curve point in the scene of the matrix: x across the logarithmic durations,
// y across the value range the matrix shows.
Vtl15CmgrPoint scenePoint(const Vtl15CmgrCurvePoint& point, const Vtl15CegrCoordinateMatrix& m)
{
    // Mode 0 stands for either mode here, since both duration ranges are equal. Should they ever
    // differ, the mode would have to be passed in.
    const Vtl15CmgrInt64Range& durations = Vtl15CegrGraphCurve::durationRange(0);
    const double l0 = double(logScaled(durations.begin()));
    const double l1 = double(logScaled(durations.end()));
    const Vtl15CmgrRect& bounds = m.bounds();
    // The smaller edge is taken and the height made positive, so the result is the same whichever
    // way up the bounds are.
    const double lowest = std::min(bounds.top(), bounds.bottom());
    // The range spans five decades, so x = 0.4 lies two decades above 1 ms, at 100 ms. With bounds
    // of 0 to 200, y = 0.5 gives 100. Normalised curves thus fit only the value range they were
    // made for.
    return Vtl15CmgrPoint(qRound64(l0 + (l1 - l0) * double(point.x())),
                          lowest + std::fabs(bounds.height()) * double(point.y()));
}

} // namespace

// The bevel join cuts off sharp corners of the curves, where a mitred one would stick out as a
// spike.
Vtl15CegrGraphCurve::Vtl15CegrGraphCurve(const Series& series, int horizontalQuantity,
                                         QPair<int, int> scalePainterPair, const QColor& background,
                                         const QColor& foreground, PenWidth penWidth,
                                         QObject* parent)
    : Vtl15CegrGraphPeriodValue(series, horizontalQuantity, scalePainterPair, background,
                                foreground, std::move(penWidth), parent)
    , m_curvePen(QBrush(QColor(kCurveColour), Qt::SolidPattern), kCurvePenWidth, Qt::SolidLine,
                 Qt::SquareCap, Qt::BevelJoin)
{
}

Vtl15CegrGraphCurve::~Vtl15CegrGraphCurve() = default;

const Vtl15CmgrInt64Range& Vtl15CegrGraphCurve::durationRange(int drawMode)
{
    // The fallbacks differ: a mode that is neither of the two gets the ANSI durations here, but
    // the 0 to 300 values in valueRange.
    return drawMode == kDrawModeCbema ? kCbemaDurations : kAnsiDurations;
}

const Vtl15CmgrDoubleRange& Vtl15CegrGraphCurve::valueRange(int drawMode)
{
    return drawMode == kDrawModeAnsi ? kAnsiValues : kWideValues;
}

void Vtl15CegrGraphCurve::setDrawMode(int mode)
{
    // The mode is stored before the signals, so slots already read the new one. The vertical
    // ranges are not touched here; the next paint or point search sets them. Setting the same mode
    // again still emits both signals.
    m_drawMode = mode;
    emit signalDrawModeChanged();
    // The viewports repaint on a changed waveform.
    emit signalWaveformChanged();
}

void Vtl15CegrGraphCurve::setUpVerticalRanges()
{
    Vtl15CmgrVerticalRangeCommander* commander = verticalRangeCommander();
    if (!commander)
        return;
    const QList<Vtl15CmgrVerticalRange*> ranges = commander->ranges();
    for (Vtl15CmgrVerticalRange* range : ranges) {
        // A null entry ends the set-up before any bank is selected, leaving the earlier selection
        // in place.
        if (!range)
            return;
        // Every range gets the mode's fixed values instead of ones fitted to the data, because the
        // normalised curves are stretched over exactly this span.
        range->setAutoScale(false);
        range->setRange(valueRange(m_drawMode));
    }
    // With several ranges both banks choose the common one in percent; a single range is given to
    // both banks by its index 0, whatever its unit. paint checks the unit afterwards.
    if (ranges.size() >= 2) {
        commander->selectCommonRange(Bank_Left, kPercentUnitCode);
        commander->selectCommonRange(Bank_Right, kPercentUnitCode);
    } else if (ranges.size() == 1) {
        commander->setBankValue(Bank_Left, 0);
        commander->setBankValue(Bank_Right, 0);
    } else {
        qWarning() << "no vertcal range";
    }
}

bool Vtl15CegrGraphCurve::findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint,
                                           Vtl15ImgrWaveform*& waveform, double& distance,
                                           const QPointF& position,
                                           const Vtl15CegeCoordinateMatrix& view)
{
    // A search may come after a mode change but before the next paint, so the ranges are renewed
    // first; otherwise the hit would be measured on the old scale.
    setUpVerticalRanges();
    return Vtl15CegrGraphPeriodValue::findNearestPoint(dot, devicePoint, waveform, distance,
                                                       position, view);
}

void Vtl15CegrGraphCurve::paint(QPainter* painter, const Vtl15CegeCoordinateMatrix& view)
{
    if (!painter)
        return;
    // Filled, not outlined: unlike the other graphs no frame in the painter's pen.
    painter->save();
    // The background is filled ahead of all the checks, so a graph that cannot be drawn shows a
    // plain area rather than its previous content.
    painter->fillRect(painter->window(), QBrush(backgroundColor(), Qt::SolidPattern));
    painter->restore();
    Vtl15CmgrVerticalRangeCommander* commander = verticalRangeCommander();
    if (!commander) {
        qWarning() << "no range";
        return;
    }
    // This must come before selectedRange, as it is what selects the ranges for the banks.
    setUpVerticalRanges();
    const Vtl15CmgrVerticalRange* left = commander->selectedRange(Bank_Left);
    const Vtl15CmgrVerticalRange* right = commander->selectedRange(Bank_Right);
    if (!left || !right) {
        qWarning() << "no range";
        return;
    }
    // The curves and the axis title are in percent, so nothing is drawn over a range in another
    // unit.
    if (left->unitKey().code() != kPercentUnitCode || right->unitKey().code() != kPercentUnitCode) {
        qWarning() << "invalid range selected";
        return;
    }
    // Without waveforms not even scales or curves appear, and no warning is given.
    if (waveformCount() == 0)
        return;
    const Vtl15CmgeRect64 r = sceneRect();
    // Later calls paint over earlier ones: the curves cover the grid, the dots cover the curves,
    // and markers and minimap come last.
    paintScales(painter, view, r, true, true);
    paintStartStopAreas(painter, view, r);
    paintCurves(painter, view, r);
    paintWaveforms(painter, view, r, true, false);
    paintMarkers(painter, view);
    paintMinimap(painter, view, r);
}

void Vtl15CegrGraphCurve::paintScales(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                                      const Vtl15CmgeRect64& sceneRect, bool grid, bool labels)
{
    const Vtl15CegrCoordinateMatrix matrix = graphMatrix(view);
    Vtl15CegrHorizontalScalePainter& horizontal = horizontalScalePainter();
    const std::shared_ptr<Vtl15ImgrWaveform> first = waveform(0);
    // The shift comes from the first waveform's drawer, so labels line up with how that drawer
    // places its points; without a drawer the painter keeps its former shift.
    if (labels && first && first->draw()) {
        horizontal.setLabelShift(first->draw()->horizontalShift(matrix));
        horizontal.setMaximumOrder(horizontalEnd());
    }
    horizontal.paint(painter, matrix, horizontalQuantity(), horizontalScaleType(), grid, labels);

    Vtl15CmgrVerticalRangeCommander* commander = verticalRangeCommander();
    Vtl15CmgrVerticalRange* left = commander ? commander->selectedRange(Bank_Left) : nullptr;
    if (!left)
        return;
    Vtl15CegrVerticalScalePainter& scale = verticalScalePainter(Bank_Left);
    const Vtl15CegrCoordinateMatrix m =
        waveformMatrix(plotRect(view.deviceRect()), view.sceneRect(), left->range(),
                       sceneRect.top(), sceneRect.bottom());
    // The label colour is only borrowed: it is saved here and put back after painting. Title,
    // reference and prefix setting stay on the painter.
    const QColor labelColor = scale.labelColor();
    if (labels) {
        scale.setLabelColor(Qt::black);
        scale.setTitle(QStringLiteral("%"));
        // For the range 0 to 200 the reference is 200.
        scale.setReference(
            largestAbsoluteBound(qMakePair(left->range().from(), left->range().to())));
        scale.setAutoPrefix(isScalableUnit(left->unitKey()));
    }
    scale.paint(painter, m, verticalScaleType(), grid, labels);
    scale.setLabelColor(labelColor);
}

Vtl15CegrCoordinateMatrix
Vtl15CegrGraphCurve::leftRangeMatrix(const Vtl15CegeCoordinateMatrix& view,
                                     const Vtl15CmgeRect64& sceneRect) const
{
    Vtl15CmgrVerticalRangeCommander* commander = verticalRangeCommander();
    const Vtl15CmgrVerticalRange* left = commander ? commander->selectedRange(Bank_Left) : nullptr;
    // Uses the same range as the left scale, so curves and grid coincide. Without a selected range
    // it falls back to the mode's fixed values, which are what setUpVerticalRanges assigns anyway.
    return waveformMatrix(plotRect(view.deviceRect()), view.sceneRect(),
                          left ? left->range() : valueRange(m_drawMode), sceneRect.top(),
                          sceneRect.bottom());
}

void Vtl15CegrGraphCurve::paintCurves(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                                      const Vtl15CmgeRect64& sceneRect)
{
    // Limits are optional: without them the rest of the graph is still painted.
    if (!m_curveLimits)
        return;
    const Vtl15CegrCoordinateMatrix m = leftRangeMatrix(view, sceneRect);
    QList<QPolygonF> paths;
    if (m_drawMode == kDrawModeCbema) {
        paths << cbemaPath(m_curveLimits->cbema().upperCurve(), m)
              << cbemaPath(m_curveLimits->cbema().lowerCurve(), m);
    } else {
        paths << ansiPath(m_curveLimits->ansi().upperCurve(), m)
              << ansiPath(m_curveLimits->ansi().lowerCurve(), m);
    }
    painter->save();
    // The paths may reach beyond the visible durations, so they are cut at the plot's edge. The
    // clip replaces any earlier one until restore.
    painter->setClipRect(m.deviceRect(), Qt::ReplaceClip);
    painter->setPen(m_curvePen);
    painter->setBrush(Qt::NoBrush);
    for (const QPolygonF& path : qAsConst(paths)) {
        // The path functions return an empty polygon for curves they cannot build, and those are
        // skipped here.
        if (path.size() >= 2)
            painter->drawPolyline(path);
    }
    painter->restore();
}

QPolygonF Vtl15CegrGraphCurve::ansiPath(const Vtl15CmgrCurveANSI& curve,
                                        const Vtl15CegrCoordinateMatrix& matrix)
{
    const int count = curve.pointCount();
    if (count == 0)
        return {};
    QList<Vtl15CmgrPoint> points;
    // Line i joins point i to point i + 1, so the loop stops one short and the last point is added
    // after it.
    for (int i = 0; i + 1 < count; ++i) {
        const Vtl15CmgrPoint here = scenePoint(curve.pointAt(i), matrix);
        points << here;
        // A Manhattan line changes height first and then runs level: from (0.2, 0.7) to (0.4, 0.8)
        // it passes through (0.2, 0.8). Other types join the two points directly.
        if (curve.lineAt(i).type() == Vtl15CmgrCurveLine::LineType_Manhattan)
            points << Vtl15CmgrPoint(here.x(), scenePoint(curve.pointAt(i + 1), matrix).y());
    }
    const Vtl15CmgrPoint last = scenePoint(curve.pointAt(count - 1), matrix);
    points << last;
    QPolygonF path;
    for (const Vtl15CmgrPoint& point : qAsConst(points))
        path << matrix.mapToDevice(point);
    // The last limit holds for all longer durations, so the curve runs on level to the right edge
    // if the view extends past its last point.
    if (last.x() < matrix.bounds().right())
        path << matrix.mapToDevice(Vtl15CmgrPoint(matrix.bounds().right(), last.y()));
    return path;
}

QPolygonF Vtl15CegrGraphCurve::cbemaPath(const Vtl15ImgrCurve& curve,
                                         const Vtl15CegrCoordinateMatrix& matrix)
{
    // Exactly the first three points are used; further ones have no effect.
    if (curve.pointCount() < 3)
        return {};
    const Vtl15CmgrPoint p1 = scenePoint(curve.pointAt(0), matrix);
    const Vtl15CmgrPoint p2 = scenePoint(curve.pointAt(1), matrix);
    const Vtl15CmgrPoint p3 = scenePoint(curve.pointAt(2), matrix);
    // y = A / (x + B) + C through the first two points, C the third point's height.
    const Vtl15CegCramer2x2 system(qMakePair(double(p1.x()), p1.y()),
                                   qMakePair(double(p2.x()), p2.y()),
                                   qMakePair(double(p3.x()), p3.y()));
    // For points (0, 10) and (10, 6) and a third height of 2, the solution is A = 80, B = 10, C =
    // 2: 80 / 10 + 2 = 10 and 80 / 20 + 2 = 6. The curve nears C to the right without reaching it.
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    if (!system.solve(a, b, c))
        return {};
    // The steps are even in the logarithmic scene, not in time, so short durations get as many
    // samples per decade as long ones.
    const double step = double(matrix.bounds().right() - p1.x()) / kCbemaSteps;
    QPolygonF path;
    // The inclusive bound gives kCbemaSteps + 1 points, the first on p1 and the last on the right
    // edge. Each x is computed from p1, so rounding errors do not add up.
    for (int i = 0; i <= kCbemaSteps; ++i) {
        const double x = double(p1.x()) + i * step;
        path << matrix.mapToDevice(Vtl15CmgrPoint(qRound64(x), a / (b + x) + c));
    }
    return path;
}

} // namespace Vtl15
