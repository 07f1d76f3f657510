#pragma once

#include "Vtl15CegrGraphPeriodValue.h"
#include "Vtl15CmgrDoubleRange.h"
#include "Vtl15CmgrInt64Range.h"

#include <QtGui/QPen>
#include <QtGui/QPolygonF>

namespace Vtl15 {

class Vtl15CmgrCurveANSI;
class Vtl15CmgrCurveLimits;
class Vtl15ImgrCurve;

// The events of a period-value graph against voltage-tolerance curves: durations from 1 ms to
// 100 s on a logarithmic axis, every vertical range fixed to percent of the nominal value (0 to
// 200 for the ANSI set, 0 to 300 otherwise), the ANSI curve set (draw mode 0 and any mode but 1)
// or the CBEMA set (draw mode 1) drawn between the scales and the events, and one left scale in
// percent. The curve limits are not owned. Failures are message-log warnings: "no range",
// "invalid range selected" (a scale not in percent), "no vertcal range". GUI thread.
class Vtl15CegrGraphCurve : public Vtl15CegrGraphPeriodValue
{
    Q_OBJECT

public:
    static constexpr int kDrawModeAnsi = 0;
    static constexpr int kDrawModeCbema = 1;
    static constexpr int kPercentUnitCode = 8;
    // The curves' pen colour.
    static constexpr QRgb kCurveColour = 0xf5923d;
    static constexpr double kCurvePenWidth = 2.0;
    // Points sampled along a CBEMA curve, index 0 to this.
    static constexpr int kCbemaSteps = 1024;

    Vtl15CegrGraphCurve(const Series& series, int horizontalQuantity,
                        QPair<int, int> scalePainterPair, const QColor& background,
                        const QColor& foreground, PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrGraphCurve() override;

    int drawMode() const { return m_drawMode; }
    const Vtl15CmgrCurveLimits* curveLimits() const { return m_curveLimits; }
    void setCurveLimits(const Vtl15CmgrCurveLimits* limits) { m_curveLimits = limits; }
    const QPen& curvePen() const { return m_curvePen; }

    // The durations of the horizontal axis (1 ms to 100 s) and the value range of the vertical
    // ranges in a draw mode.
    static const Vtl15CmgrInt64Range& durationRange(int drawMode);
    static const Vtl15CmgrDoubleRange& valueRange(int drawMode);

    void paint(QPainter* painter, const Vtl15CegeCoordinateMatrix& view) override;
    // The nearest dot through the vertical ranges the curves are drawn over (0 to 200 or 300
    // percent), set up as a paint sets them: a marker placed before the first paint stood where
    // the waveform's own range would have put the dot.
    bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, Vtl15ImgrWaveform*& waveform,
                          double& distance, const QPointF& position,
                          const Vtl15CegeCoordinateMatrix& view) override;
    void paintScales(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                     const Vtl15CmgeRect64& sceneRect, bool grid, bool labels) override;

    // The device points of an ANSI curve over the matrix: every point, a corner after each
    // Manhattan connection, and the last point carried to the right end of the bounds.
    static QPolygonF ansiPath(const Vtl15CmgrCurveANSI& curve,
                              const Vtl15CegrCoordinateMatrix& matrix);
    // The device points of a CBEMA curve over the matrix: the hyperbola through its first two
    // points with the third point's height as asymptote, sampled up to the right end of the
    // bounds; empty when the first two points have the same height.
    static QPolygonF cbemaPath(const Vtl15ImgrCurve& curve,
                               const Vtl15CegrCoordinateMatrix& matrix);

public slots:
    // Stores the mode and always announces it; the next paint follows it.
    void setDrawMode(int mode);

signals:
    void signalDrawModeChanged();

private:
    // Fixes every vertical range to the mode's value range and shows percent on both scales.
    void setUpVerticalRanges();
    void paintCurves(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                     const Vtl15CmgeRect64& sceneRect);
    Vtl15CegrCoordinateMatrix leftRangeMatrix(const Vtl15CegeCoordinateMatrix& view,
                                              const Vtl15CmgeRect64& sceneRect) const;

    const Vtl15CmgrCurveLimits* m_curveLimits = nullptr;
    int m_drawMode = kDrawModeCbema;
    QPen m_curvePen;
};

} // namespace Vtl15
