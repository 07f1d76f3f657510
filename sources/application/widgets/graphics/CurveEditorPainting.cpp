/*
 * Turns curve points, given as fractions of the plot area, into lines, markers, hyperbola samples
 * and scene positions, and formats the read-outs. The functions keep no state between calls.
 * Painting a lined curve draws its lines first and then each marker on top; sampling a CBEMA curve
 * starts with the fit and yields nothing without one. The conversions to and from the scene take a
 * matrix whose horizontal axis is logarithmic, as curveEditorMatrix builds it, and convert to
 * linear positions at their edges.
 */
#include "CurveEditorPainting.h"

#include "LogScale.h"
#include "Vtl15CegCramer2x2.h"
#include "Vtl15CmgrRect.h"
#include "Vtl15ImgrCurveWithLines.h"
#include "Vtl15MeasureUnits.h"

#include <QtCore/QLocale>
#include <QtCore/QPair>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kCurvePenWidthPx = 2;
constexpr int kMarkerPenWidthPx = 1;
constexpr int kSelectionRingPenWidthPx = 2;
constexpr int kNumberDecimals = 2;

// Flips y, because pixels count from the top: in a 200 x 100 plot the point (0.25, 0.75) lands on
// (50, 25). Fractions of a pixel are dropped.
QPoint truncatedPosition(const Vtl15CmgrCurvePoint& point, int plotWidth, int plotHeight)
{
    return {int(point.x() * plotWidth), int((1 - point.y()) * plotHeight)};
}

} // namespace

QPen curveEditorPen()
{
    return QPen(QBrush(Qt::green, Qt::SolidPattern), kCurvePenWidthPx, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

QColor curveEditorSelectionColor()
{
    return QColor(255, 160, 0);
}

// Leaves its pen, brush and antialiasing set on the painter; a caller that draws on afterwards
// must set its own.
void paintCurveMarker(QPainter* painter, QPointF p, bool selected, const QColor& selectionColor,
                      int plotWidth, int plotHeight)
{
    const QPen black(Qt::black, kMarkerPenWidthPx);
    painter->setPen(black);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // A point outside the plot is drawn on the nearest edge: x = 205 in a plot 200 wide becomes
    // 200.
    p.setX(std::max(std::min(p.x(), double(plotWidth)), 0.0));
    p.setY(std::max(std::min(p.y(), double(plotHeight)), 0.0));
    if (!selected) {
        painter->setBrush(Qt::green);
        painter->drawEllipse(p, kCurveMarkerRadiusPx, kCurveMarkerRadiusPx);
        return;
    }
    painter->setBrush(selectionColor);
    painter->drawEllipse(p, kCurveMarkerRadiusPx, kCurveMarkerRadiusPx);
    // Without a fill the larger rings leave the dot visible. The 2 px ring at radius 11 covers 10
    // to 12, and the thin black circles at those two radii outline it.
    painter->setBrush(Qt::transparent);
    painter->setPen(QPen(selectionColor, kSelectionRingPenWidthPx));
    painter->drawEllipse(p, kCurveSelectionRingPx, kCurveSelectionRingPx);
    painter->setPen(black);
    painter->drawEllipse(p, kCurveSelectionInnerRingPx, kCurveSelectionInnerRingPx);
    painter->drawEllipse(p, kCurveSelectionOuterRingPx, kCurveSelectionOuterRingPx);
}

void paintLinedCurve(QPainter* painter, const Vtl15ImgrCurveWithLines& curve, const QPen& pen,
                     const QColor& selectionColor, int plotWidth, int plotHeight, int selectedIndex)
{
    painter->setPen(pen);
    // Line i joins points i and i + 1, so the curve must have at least one point more than lines.
    // The lines come before the markers because paintCurveMarker replaces the pen.
    for (int i = 0; i < curve.lineCount(); ++i) {
        const QPoint p = truncatedPosition(curve.pointAt(i), plotWidth, plotHeight);
        const QPoint q = truncatedPosition(curve.pointAt(i + 1), plotWidth, plotHeight);
        switch (curve.lineAt(i).type()) {
        case Vtl15CmgrCurveLine::LineType_Line: painter->drawLine(p, q); break;
        // From (10, 80) to (50, 20) this goes up to (10, 20) first, then across.
        case Vtl15CmgrCurveLine::LineType_Manhattan:
            painter->drawLine(p, QPoint(p.x(), q.y()));
            painter->drawLine(QPoint(p.x(), q.y()), q);
            break;
        default: break;
        }
    }
    for (int i = 0; i < curve.pointCount(); ++i) {
        const Vtl15CmgrCurvePoint& point = curve.pointAt(i);
        const QPointF position(double(point.x()) * plotWidth,
                               (1.0 - double(point.y())) * plotHeight);
        paintCurveMarker(painter, position, i == selectedIndex, selectionColor, plotWidth,
                         plotHeight);
    }
}

bool fitCbemaCurve(const Vtl15ImgrCurve& curve, double* a, double* b, double* c)
{
    if (curve.pointCount() < 3)
        return false;
    const Vtl15CmgrCurvePoint& p0 = curve.pointAt(0);
    const Vtl15CmgrCurvePoint& p1 = curve.pointAt(1);
    const Vtl15CmgrCurvePoint& p2 = curve.pointAt(2);
    const Vtl15CegCramer2x2 system(qMakePair(double(p0.x()), double(p0.y())),
                                   qMakePair(double(p1.x()), double(p1.y())),
                                   qMakePair(double(p2.x()), double(p2.y())));
    // Solved into locals, so that a failed fit leaves the caller's values as they were.
    double fittedA = 0;
    double fittedB = 0;
    double fittedC = 0;
    if (!system.solve(fittedA, fittedB, fittedC))
        return false;
    *a = fittedA;
    *b = fittedB;
    *c = fittedC;
    return true;
}

// The third point sets the asymptote and the end of the x range, but the samples need not meet it:
// (0, 1), (0.5, 0.5), (1, 0) give a = b = 0.5 and c = 0, so the last sample has y of about 0.33.
QVector<QPointF> cbemaCurveSamples(const Vtl15ImgrCurve& curve)
{
    double a = 0;
    double b = 0;
    double c = 0;
    if (!fitCbemaCurve(curve, &a, &b, &c))
        return {};
    const float x0 = curve.pointAt(0).x();
    const float step = (curve.pointAt(2).x() - x0) / float(kCbemaCurveSteps);
    QVector<QPointF> samples;
    samples.reserve(kCbemaCurveSteps + 1);
    for (int k = 0; k <= kCbemaCurveSteps; ++k) {
        // Computed from x0 each time rather than by adding up steps, so rounding errors do not
        // accumulate.
        const float x = x0 + float(k) * step;
        const float y = float(a) / (x + float(b)) + float(c);
        samples.append(QPointF(x, y));
    }
    return samples;
}

Vtl15CegrCoordinateMatrix curveEditorMatrix(const QRect& plotArea,
                                            const Vtl15CmgrInt64Range& linear,
                                            const Vtl15CmgrDoubleRange& values)
{
    // Both ends go through logScaled, so the matrix's horizontal scene coordinates are
    // logarithmic; whoever maps through it has to convert with logScaled and logUnscaled.
    const Vtl15CmgrRect bounds(Vtl15CmgrPoint(logScaled(linear.begin()), values.from()),
                               Vtl15CmgrPoint(logScaled(linear.end()), values.to()));
    return Vtl15CegrCoordinateMatrix(QRectF(plotArea), bounds);
}

bool curvePointToScene(const Vtl15CegrCoordinateMatrix& matrix, const Vtl15ImgrCurve& curve,
                       int index, qint64* linear, double* value)
{
    if (index < 0 || index >= curve.pointCount())
        return false;
    const Vtl15CmgrCurvePoint& point = curve.pointAt(index);
    const QRectF& rect = matrix.deviceRect();
    // Not mirrored: the scene's first value stands at the rectangle's top, as the curve's y
    // counts from the bottom.
    const QPointF device(rect.x() + double(point.x()) * rect.width(),
                         rect.y() + double(point.y()) * rect.height());
    const Vtl15CmgrPoint scene = matrix.mapToScene(device);
    *linear = logUnscaled(scene.x());
    *value = scene.y();
    return true;
}

QPointF sceneToCurvePoint(const Vtl15CegrCoordinateMatrix& matrix, qint64 linear, double value)
{
    const QPointF device = matrix.mapToDeviceInside(Vtl15CmgrPoint(logScaled(linear), value));
    const QRectF& rect = matrix.deviceRect();
    // The rectangle must have a width and a height, as both are divisors. A device y 25 below the
    // top of a rectangle 100 high gives 0.75.
    return {(device.x() - rect.x()) / rect.width(), 1.0 - (device.y() - rect.y()) / rect.height()};
}

QString engineeringNumber(double magnitude)
{
    int exponent = 0;
    // Rounding down to a multiple of three also suits small magnitudes: 0.02002 has a logarithm of
    // about -1.7, a third of it rounds down to -1, and the exponent -3 gives 20.02. Zero, infinity
    // and NaN keep the exponent 0, since their logarithm has no usable integer value.
    if (magnitude != 0 && std::isfinite(magnitude))
        exponent = 3 * int(std::floor(std::log10(std::fabs(magnitude)) / 3));
    return QLocale().toString(magnitude * std::pow(10.0, -exponent), 'f', kNumberDecimals);
}

// Pass the magnitude given to engineeringNumber, so that prefix and digits belong together.
QString engineeringUnit(int unitCode, double magnitude)
{
    return unitSymbolWithAutoPrefix(MeasureUnitKey(unitCode), magnitude);
}

} // namespace Vtl15
