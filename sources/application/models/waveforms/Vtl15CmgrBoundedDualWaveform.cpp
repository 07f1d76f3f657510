/*
 * Joins two separately timed series on one plot by mapping the graph's single axis, which starts
 * at 0, onto each model's own time. With both models set, each paint, search and navigation call
 * first runs splitCoordinateMatrix, then gives the half concerned its own matrix after prepare has
 * refreshed it. Navigation references and results are in a model's own time, so tryHalf picks the
 * half by time, half A before half B. total and the split must agree on the gap, since one sets
 * the full extent and the other places half B within it.
 */
#include "Vtl15CmgrBoundedDualWaveform.h"

#include "Vtl15CmgrPoint.h"
#include "Vtl15IegrDraw.h"

#include <QtCore/QDebug>

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

// Negative for a reversed range, which total treats like an empty one.
qint64 lengthOf(const QPair<qint64, qint64>& range)
{
    return range.second - range.first;
}

// Truncates toward zero; values beyond qint64 (or NaN) saturate, NaN to 0.
qint64 truncated(double value)
{
    // Tested first because NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value))
        return 0;
    // The literal is 2^63 as a double, one above the largest qint64, so a value at or past it has
    // no defined conversion.
    if (value >= 9.2233720368547758e18)
        return std::numeric_limits<qint64>::max();
    if (value <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

// Lowest and highest value of the model's whole series, NaN when it gives no sample.
QPair<double, double> extremes(Vtl15ImstBoundedDataPlotModel* model)
{
    const QPair<qint64, qint64> range = model->horizontalRange();
    // One pixel column over the full range makes the model reduce the series to a single sample,
    // whose lower and upper y are the extremes.
    const QVector<Vtl15SmgrBoundedDot> data = model->data(range.first, range.second, 1);
    if (data.isEmpty())
        return {qQNaN(), qQNaN()};
    return {data.first().lower.y, data.first().upper.y};
}

// The finite one of two values, the smaller (or larger) of two finite ones, NaN for none.
double finiteOf(double a, double b, bool smaller)
{
    // Infinities are dropped like NaN: (NaN, 3.5) gives 3.5 and (2.0, 3.5) gives 2.0 or 3.5 by the
    // flag. A bare qMin would depend on argument order, since comparisons with NaN are false.
    if (!std::isfinite(a))
        return std::isfinite(b) ? b : qQNaN();
    if (!std::isfinite(b))
        return a;
    return smaller ? qMin(a, b) : qMax(a, b);
}

// Tells navigation that a half had nowhere further to go: it reports success but gives the
// reference back. The comparison is exact, and as NaN never equals itself, a reference with a NaN
// value counts as moved.
bool unchanged(const Vtl15SmgrDot& reference, const Vtl15SmgrDot& out)
{
    return out.x == reference.x && out.y == reference.y;
}

} // namespace

Vtl15CmgrBoundedDualWaveform::Vtl15CmgrBoundedDualWaveform() = default;

Vtl15CmgrBoundedDualWaveform::~Vtl15CmgrBoundedDualWaveform() = default;

void Vtl15CmgrBoundedDualWaveform::setDataModels(Vtl15ImstBoundedDataPlotModel* modelA,
                                                 Vtl15ImstBoundedDataPlotModel* modelB)
{
    // Disconnecting removes every relay of a model, so the same model as both halves is
    // connected once only.
    relayModelSignals(m_modelA, false);
    relayModelSignals(m_modelB, false);
    // Both old relays must be gone before the new ones are made. If the models were swapped and
    // B's old relay were removed last, that would also cut the relay just made for the new A.
    m_modelA = modelA;
    m_modelB = modelB;
    relayModelSignals(m_modelA, true);
    if (m_modelB != m_modelA)
        relayModelSignals(m_modelB, true);
}

// The model's own time, not the graph's axis from 0. A destroyed model reads as null through the
// QPointer and gives the empty range.
QPair<qint64, qint64> Vtl15CmgrBoundedDualWaveform::horizontalRangeA() const
{
    return m_modelA ? m_modelA->horizontalRange() : emptyRange();
}

QPair<qint64, qint64> Vtl15CmgrBoundedDualWaveform::horizontalRangeB() const
{
    return m_modelB ? m_modelB->horizontalRange() : emptyRange();
}

qint64 Vtl15CmgrBoundedDualWaveform::total() const
{
    if (!m_modelA || !m_modelB)
        return 0;
    const qint64 lengthA = lengthOf(m_modelA->horizontalRange());
    const qint64 lengthB = lengthOf(m_modelB->horizontalRange());
    // With one series empty or reversed there is nothing to join, and horizontalRange becomes (0,
    // 0).
    if (lengthA <= 0 || lengthB <= 0)
        return 0;
    if (isGapRelative()) {
        // The gap takes its fraction of the visible width, so at full view it is that fraction of
        // the whole: the whole is the data over (1 - fraction). Lengthened by the fraction only,
        // the end of the second half would lie beyond the plot's right edge and never be shown.
        const double factor = double(gapFactor());
        const double data = double(lengthA) + double(lengthB);
        // Lengths 600 and 300 with a fraction of 0.1 give 900 / 0.9 = 1000, of which the gap takes
        // 100. A factor of 1 or more would make the divisor zero or negative, so it takes the
        // other branch.
        return truncated(factor >= 0 && factor < 1 ? data / (1.0 - factor) : data * (1.0 + factor));
    }
    // Computed in floating point too, so that huge lengths saturate instead of wrapping.
    return truncated(double(lengthA) + double(lengthB) + double(gap().nanoseconds()));
}

// Cuts the view into A's part, aligned left in the device rectangle, and B's part, aligned right,
// with the gap between them. Both keep the scene's full vertical extent. On false neither output
// has been written.
bool Vtl15CmgrBoundedDualWaveform::splitCoordinateMatrix(
    Vtl15CegrCoordinateMatrix& matrixA, Vtl15CegrCoordinateMatrix& matrixB,
    const Vtl15CegrCoordinateMatrix& source) const
{
    if (!m_modelA || !m_modelB)
        return false;
    // These may refer into source and are read again after matrixA is assigned, so matrixA must
    // not be the source object itself; the callers here pass copies.
    const QRectF& device = source.deviceRect();
    const Vtl15CmgrRect& scene = source.bounds();
    const qint64 left = scene.left();
    const qint64 right = scene.right();
    const qint64 sceneWidth = right - left;
    // Without a visible time span there is no time per pixel to share out.
    if (sceneWidth <= 0)
        return false;
    const QPair<qint64, qint64> rangeA = m_modelA->horizontalRange();
    const QPair<qint64, qint64> rangeB = m_modelB->horizontalRange();
    const qint64 lengthA = lengthOf(rangeA);

    // Scene positions count from A's start, so adding rangeA.first gives model time. The cap at
    // A's end collapses this part to zero width once the view has moved past A. With A from 1000
    // to 1600 and a scene of 0 to 1000, the part is 1000 to 1600.
    const qint64 startA = qMin(rangeA.first + left, rangeA.second);
    const qint64 stopA = qMin(rangeA.first + right, rangeA.second);
    // Where half B starts on the combined axis. A relative gap is measured against the visible
    // width, so the offset changes with the zoom, while an absolute gap keeps it fixed: length 600
    // and a gap of 100 ns give 700.
    const qint64 offsetB = isGapRelative()
        ? truncated(double(gapFactor()) * double(sceneWidth) + double(float(lengthA)))
        : truncated(double(lengthA) + double(gap().nanoseconds()));
    // The floor at B's start gives zero width while the view ends before B. With B from 5000 to
    // 5300, the same scene and offset 700, the start is max(4300, 5000) = 5000 and the stop
    // max(5300, 5000) = 5300.
    const qint64 startB = qMax(left + rangeB.first - offsetB, rangeB.first);
    const qint64 stopB = qMax(right + rangeB.first - offsetB, rangeB.first);

    // One scale serves both halves, so equal times stay equally wide. A device 500 wide gives 0.5
    // pixels per unit, so 300 pixels for A and 150 for B.
    const double pixelsPerUnit = device.width() / double(sceneWidth);
    const double widthA = double(stopA - startA) * pixelsPerUnit;
    const double widthB = double(stopB - startB) * pixelsPerUnit;
    matrixA = Vtl15CegrCoordinateMatrix(
        QRectF(device.x(), device.y(), widthA, device.height()),
        Vtl15CmgrRect(Vtl15CmgrPoint(startA, scene.top()), Vtl15CmgrPoint(stopA, scene.bottom())));
    // Anchored on the right because B's stop follows the scene's right edge whenever B is visible.
    // In the example it begins at 500 - 150 = 350, which is offset 700 at 0.5 pixels per unit,
    // leaving a gap of 50 pixels.
    matrixB = Vtl15CegrCoordinateMatrix(
        QRectF(device.x() + device.width() - widthB, device.y(), widthB, device.height()),
        Vtl15CmgrRect(Vtl15CmgrPoint(startB, scene.top()), Vtl15CmgrPoint(stopB, scene.bottom())));
    return true;
}

// A half holds its own settings, which go stale when those of the dual waveform change, so this
// must run before each use. Both halves get the same drawer and therefore share its state.
void Vtl15CmgrBoundedDualWaveform::prepare(Vtl15CmgrBoundedWaveform& half,
                                           Vtl15ImstBoundedDataPlotModel* model)
{
    half.setDataModel(model);
    half.setWaveformInfo(waveformInfo());
    // Without a drawer here, the half keeps the one it was last given.
    if (draw())
        half.setDraw(draw());
    // The drawer places the searched points by the position among the visible waveforms.
    half.setPosition(index(), count());
}

void Vtl15CmgrBoundedDualWaveform::paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                                         int horizontalScaleType, int verticalScaleType, int index,
                                         int count, bool grey)
{
    // A lone model is painted with these unchanged copies; only the split overwrites them.
    Vtl15CegrCoordinateMatrix matrixA = matrix;
    Vtl15CegrCoordinateMatrix matrixB = matrix;
    if (m_modelA && m_modelB)
        splitCoordinateMatrix(matrixA, matrixB, matrix);
    if (m_modelA) {
        prepare(m_halfA, m_modelA);
        m_halfA.paint(painter, matrixA, horizontalScaleType, verticalScaleType, index, count, grey);
    }
    if (m_modelB) {
        prepare(m_halfB, m_modelB);
        m_halfB.paint(painter, matrixB, horizontalScaleType, verticalScaleType, index, count, grey);
    }
}

bool Vtl15CmgrBoundedDualWaveform::findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint,
                                                    double& distance, const QPointF& position,
                                                    const Vtl15CegrCoordinateMatrix& matrix, int a,
                                                    int b)
{
    Vtl15CegrCoordinateMatrix matrixA = matrix;
    Vtl15CegrCoordinateMatrix matrixB = matrix;
    if (!splitCoordinateMatrix(matrixA, matrixB, matrix))
        return false;
    // NaN means nothing found yet and replaces the caller's value. If it is still NaN after both
    // halves, the search has failed.
    distance = qQNaN();
    const struct
    {
        Vtl15CmgrBoundedWaveform* half;
        Vtl15ImstBoundedDataPlotModel* model;
        const Vtl15CegrCoordinateMatrix* matrix;
    } halves[] = {{&m_halfA, m_modelA, &matrixA}, {&m_halfB, m_modelB, &matrixB}};
    // Both device rectangles are parts of the same plot, so the halves' distances compare
    // directly. A at 12.0 and B at 7.5 give B's point, while a NaN from B never displaces a known
    // distance of A.
    for (const auto& half : halves) {
        prepare(*half.half, half.model);
        Vtl15SmgrDot halfDot{0, qQNaN()};
        QPointF halfPoint(0, 0);
        double halfDistance = qQNaN();
        if (!half.half->findNearestPoint(halfDot, halfPoint, halfDistance, position, *half.matrix,
                                         a, b))
            continue;
        // Only a strictly nearer point of half B replaces that of half A.
        if (std::isnan(distance) || (!std::isnan(halfDistance) && distance > halfDistance)) {
            dot = halfDot;
            devicePoint = halfPoint;
            distance = halfDistance;
        }
    }
    return !std::isnan(distance);
}

QList<QPair<Vtl15SmgrDot, QPointF>>
Vtl15CmgrBoundedDualWaveform::findVerticalDataPoints(const QPointF& position,
                                                     const Vtl15CegrCoordinateMatrix& matrix)
{
    Vtl15CegrCoordinateMatrix matrixA = matrix;
    Vtl15CegrCoordinateMatrix matrixB = matrix;
    if (!splitCoordinateMatrix(matrixA, matrixB, matrix))
        return {};
    prepare(m_halfA, m_modelA);
    QList<QPair<Vtl15SmgrDot, QPointF>> points = m_halfA.findVerticalDataPoints(position, matrixA);
    // One result never mixes points of both series, and half B is not even prepared when A has an
    // answer.
    if (points.isEmpty()) {
        prepare(m_halfB, m_modelB);
        points = m_halfB.findVerticalDataPoints(position, matrixB);
    }
    return points;
}

bool Vtl15CmgrBoundedDualWaveform::tryHalf(Vtl15CmgrBoundedWaveform& half,
                                           Vtl15ImstBoundedDataPlotModel* model,
                                           Navigation operation, const Vtl15SmgrDot& reference,
                                           Vtl15SmgrDot& out,
                                           const Vtl15CegrCoordinateMatrix& matrix)
{
    // Both ends count as inside. A half scrolled out of view has a matrix collapsed to one
    // instant, so only that instant passes. On this return out is untouched.
    if (reference.x < matrix.bounds().left() || reference.x > matrix.bounds().right())
        return false;
    prepare(half, model);
    // The pointer names a base class member, but the call is virtual and reaches the bounded
    // waveform's override.
    return (half.*operation)(reference, out, matrix);
}

bool Vtl15CmgrBoundedDualWaveform::point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                         const Vtl15CegrCoordinateMatrix& matrix)
{
    Vtl15CegrCoordinateMatrix matrixA = matrix;
    Vtl15CegrCoordinateMatrix matrixB = matrix;
    if (!splitCoordinateMatrix(matrixA, matrixB, matrix))
        return false;
    // Where the visible times of both models overlap, half A answers, and B is asked only if A
    // fails.
    if (tryHalf(m_halfA, m_modelA, &Vtl15ImgrWaveform::point, reference, out, matrixA))
        return true;
    return tryHalf(m_halfB, m_modelB, &Vtl15ImgrWaveform::point, reference, out, matrixB);
}

bool Vtl15CmgrBoundedDualWaveform::nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                             const Vtl15CegrCoordinateMatrix& matrix)
{
    Vtl15CegrCoordinateMatrix matrixA = matrix;
    Vtl15CegrCoordinateMatrix matrixB = matrix;
    if (!splitCoordinateMatrix(matrixA, matrixB, matrix))
        return false;
    // Success with an unchanged reference differs from failure: the first means A has no further
    // point and leads to B's start, the second passes the original reference on to B.
    if (tryHalf(m_halfA, m_modelA, &Vtl15ImgrWaveform::nextPoint, reference, out, matrixA)) {
        if (!unchanged(reference, out))
            return true;
        // The last point of half A: go on at the first point of half B.
        return tryHalf(m_halfB, m_modelB, &Vtl15ImgrWaveform::firstPoint,
                       {horizontalRangeB().first, 0.0}, out, matrixB);
    }
    return tryHalf(m_halfB, m_modelB, &Vtl15ImgrWaveform::nextPoint, reference, out, matrixB);
}

bool Vtl15CmgrBoundedDualWaveform::previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                                 const Vtl15CegrCoordinateMatrix& matrix)
{
    Vtl15CegrCoordinateMatrix matrixA = matrix;
    Vtl15CegrCoordinateMatrix matrixB = matrix;
    if (!splitCoordinateMatrix(matrixA, matrixB, matrix))
        return false;
    // A's answer is final even when unchanged, since no half lies before it.
    if (tryHalf(m_halfA, m_modelA, &Vtl15ImgrWaveform::previousPoint, reference, out, matrixA))
        return true;
    if (!tryHalf(m_halfB, m_modelB, &Vtl15ImgrWaveform::previousPoint, reference, out, matrixB))
        return false;
    if (!unchanged(reference, out))
        return true;
    // The first point of half B: go back to the last point of half A.
    return tryHalf(m_halfA, m_modelA, &Vtl15ImgrWaveform::lastPoint,
                   {horizontalRangeA().second, qQNaN()}, out, matrixA);
}

bool Vtl15CmgrBoundedDualWaveform::firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                              const Vtl15CegrCoordinateMatrix& matrix)
{
    Vtl15CegrCoordinateMatrix matrixA = matrix;
    Vtl15CegrCoordinateMatrix matrixB = matrix;
    if (!splitCoordinateMatrix(matrixA, matrixB, matrix))
        return false;
    // A's first point is the first of the whole plot, so a call from within A never crosses.
    if (tryHalf(m_halfA, m_modelA, &Vtl15ImgrWaveform::firstPoint, reference, out, matrixA))
        return true;
    if (!tryHalf(m_halfB, m_modelB, &Vtl15ImgrWaveform::firstPoint, reference, out, matrixB))
        return false;
    // From B, one call goes to B's first point and a further call from there jumps to A's first.
    // A's end replaces the reference because tryHalf needs a time within half A.
    if (!unchanged(reference, out))
        return true;
    return tryHalf(m_halfA, m_modelA, &Vtl15ImgrWaveform::firstPoint,
                   {horizontalRangeA().second, qQNaN()}, out, matrixA);
}

bool Vtl15CmgrBoundedDualWaveform::lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                                             const Vtl15CegrCoordinateMatrix& matrix)
{
    Vtl15CegrCoordinateMatrix matrixA = matrix;
    Vtl15CegrCoordinateMatrix matrixB = matrix;
    if (!splitCoordinateMatrix(matrixA, matrixB, matrix))
        return false;
    // Mirrors firstPoint: from A, one call reaches A's last point and the next one, finding it
    // unchanged, goes on to B's last. An answer from B is final.
    if (tryHalf(m_halfA, m_modelA, &Vtl15ImgrWaveform::lastPoint, reference, out, matrixA)) {
        if (!unchanged(reference, out))
            return true;
        return tryHalf(m_halfB, m_modelB, &Vtl15ImgrWaveform::lastPoint,
                       {horizontalRangeB().first, qQNaN()}, out, matrixB);
    }
    return tryHalf(m_halfB, m_modelB, &Vtl15ImgrWaveform::lastPoint, reference, out, matrixB);
}

Vtl15CmgrRect Vtl15CmgrBoundedDualWaveform::bounds() const
{
    if (!m_modelA && !m_modelB)
        return {};
    // A lone model keeps its own time on the axis, whereas the pair starts at 0, so setting the
    // second model also moves the origin.
    if (!m_modelA || !m_modelB) {
        Vtl15ImstBoundedDataPlotModel* model = m_modelA ? m_modelA.data() : m_modelB.data();
        const QPair<qint64, qint64> range = model->horizontalRange();
        const QPair<double, double> values = extremes(model);
        return {Vtl15CmgrPoint(range.first, values.first),
                Vtl15CmgrPoint(range.second, values.second)};
    }
    // Values of 2.0 to 8.0 in A and -1.0 to 5.0 in B give -1.0 to 8.0.
    const QPair<double, double> valuesA = extremes(m_modelA);
    const QPair<double, double> valuesB = extremes(m_modelB);
    return {Vtl15CmgrPoint(0, finiteOf(valuesA.first, valuesB.first, true)),
            Vtl15CmgrPoint(total(), finiteOf(valuesA.second, valuesB.second, false))};
}

Vtl15CmgrSize Vtl15CmgrBoundedDualWaveform::zoomStep() const
{
    if (!m_modelA)
        return {};
    // The height comes from bounds, so it spans B's values too when B is set, and each call reads
    // the whole series again.
    return zoomStepOf(lengthOf(m_modelA->horizontalRange()), m_modelA->resolution(),
                      bounds().height());
}

int Vtl15CmgrBoundedDualWaveform::quantityType() const
{
    if (!m_modelA || !m_modelB)
        return 0;
    const int unitA = int(m_modelA->valueType().unit());
    const int unitB = int(m_modelB->valueType().unit());
    // A mismatch does not fail the call; the caller still receives B's unit.
    if (unitA != unitB)
        qWarning() << "QuantityType mismatch."
                   << "Model A:" << unitA << "Model B:" << unitB;
    return unitB;
}

QPair<qint64, qint64> Vtl15CmgrBoundedDualWaveform::horizontalRange() const
{
    // Has to match the horizontal extent of bounds, which also runs from 0 to total for a pair.
    if (m_modelA && m_modelB)
        return {0, total()};
    if (m_modelA)
        return m_modelA->horizontalRange();
    if (m_modelB)
        return m_modelB->horizontalRange();
    return emptyRange();
}

} // namespace Vtl15
