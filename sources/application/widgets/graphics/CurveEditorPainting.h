#pragma once

#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CmgrDoubleRange.h"
#include "Vtl15CmgrInt64Range.h"

#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QPen>

class QPainter;

namespace Vtl15 {

class Vtl15ImgrCurve;
class Vtl15ImgrCurveWithLines;

// Drawing, fitting and read-out arithmetic shared by the tolerance-curve and signal-threshold
// curve editor views. Curve points are fractions of the plot area (x from the left, y from the
// bottom); the painting helpers expect the painter translated to the plot area's top left.

constexpr int kCurveMarkerRadiusPx = 6;
constexpr int kCurveSelectionInnerRingPx = 10;
constexpr int kCurveSelectionRingPx = 11;
constexpr int kCurveSelectionOuterRingPx = 12;
// A press or a tool tip reaches a point closer than this.
constexpr double kCurveHitRadiusPx = 10.0;
// Equal steps of the hyperbola of a CBEMA curve between its first and last point.
constexpr int kCbemaCurveSteps = 1024;

// Solid green, 2 px wide, square cap, bevel join.
QPen curveEditorPen();
// #ffa000.
QColor curveEditorSelectionColor();

// The marker of a curve point at p (plot-area coordinates, clamped into the plot area): a green
// dot, or for the selected point a dot and rings in the selection colour.
void paintCurveMarker(QPainter* painter, QPointF p, bool selected, const QColor& selectionColor,
                      int plotWidth, int plotHeight);
// The lines of the curve, each "Manhattan" (vertical, then horizontal) or "Line" (straight),
// then its markers; selectedIndex is marked (-1: none).
void paintLinedCurve(QPainter* painter, const Vtl15ImgrCurveWithLines& curve, const QPen& pen,
                     const QColor& selectionColor, int plotWidth, int plotHeight,
                     int selectedIndex);

// The hyperbola y = a / (x + b) + c through the curve's first two points with the asymptote c at
// the third point's y, solved in single precision. False, with the outputs untouched, when the
// first two points have equal y (no hyperbola passes through them) or the curve has fewer than
// three points.
bool fitCbemaCurve(const Vtl15ImgrCurve& curve, double* a, double* b, double* c);
// The hyperbola sampled from the first to the third point's x in kCbemaCurveSteps equal float
// steps (kCbemaCurveSteps + 1 samples, in curve fractions); empty without a fit.
QVector<QPointF> cbemaCurveSamples(const Vtl15ImgrCurve& curve);

// From the plot area to the scene: logarithmic horizontal positions of the linear range, values
// of the vertical range.
Vtl15CegrCoordinateMatrix curveEditorMatrix(const QRect& plotArea,
                                            const Vtl15CmgrInt64Range& linear,
                                            const Vtl15CmgrDoubleRange& values);
// The linear horizontal position and the value that a curve point stands for on the matrix. False
// for an index outside the curve.
bool curvePointToScene(const Vtl15CegrCoordinateMatrix& matrix, const Vtl15ImgrCurve& curve,
                       int index, qint64* linear, double* value);
// The normalised curve point at a linear horizontal position and a value, through whole pixels of
// the matrix's device rectangle; a scene point outside the matrix lands on the device origin.
QPointF sceneToCurvePoint(const Vtl15CegrCoordinateMatrix& matrix, qint64 linear, double value);
// "20.02" and "ms" for 0.02002 s: the magnitude scaled to its engineering prefix in fixed
// notation with two decimals (the chosen language's locale), and the unit with that prefix.
QString engineeringNumber(double magnitude);
QString engineeringUnit(int unitCode, double magnitude);

} // namespace Vtl15
