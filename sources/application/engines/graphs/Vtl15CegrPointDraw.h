#pragma once

#include "Vtl15IegrDraw.h"

namespace Vtl15 {

// The drawer of dot clouds (events by duration and value, period values): every dot a filled
// circle in the waveform's colour with a black outline, a single pixel in the overview. Answers
// the nearest-point, neighbourhood, pixel-column and navigation queries on dots. The painter
// state is saved and restored around every paint. GUI thread.
class Vtl15CegrPointDraw : public Vtl15IegrDraw
{
public:
    static constexpr int kDefaultRadius = 3;

    using Vtl15IegrDraw::draw;
    using Vtl15IegrDraw::findNearestPoint;
    using Vtl15IegrDraw::findVerticalDataPoints;
    using Vtl15IegrDraw::firstPoint;
    using Vtl15IegrDraw::lastPoint;
    using Vtl15IegrDraw::nextPoint;
    using Vtl15IegrDraw::point;
    using Vtl15IegrDraw::previousPoint;

    Vtl15CegrPointDraw() = default;
    ~Vtl15CegrPointDraw() override;

    int radius() const { return m_radius; }
    void setRadius(int radius) { m_radius = radius; }

    // Filled with the pen's colour (the waveform's), outlined in black. Dot values are not
    // tested: the graphs give dots with values only.
    void draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
              const Dots& data) override;
    // The finite dot inside the device rectangle nearest to position; ties keep the earlier.
    // The outputs are always written ((0, NaN), (0, 0) and NaN without a candidate).
    bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                          const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix, int a,
                          int b, const Dots& data) override;
    // The finite dots inside the device rectangle strictly nearer than maximumDistance pixels.
    Dots findNearestPoints(const QPointF& position, double maximumDistance,
                           const Vtl15CegrCoordinateMatrix& matrix, const Dots& data) override;
    // The finite dots inside the device rectangle in the pixel column of position.
    VerticalPoints findVerticalDataPoints(const QPointF& position,
                                          const Vtl15CegrCoordinateMatrix& matrix,
                                          const Dots& data) override;

    // The dot before the first one at or after the reference x (a dot exactly at it yields the
    // one before); the first dot when none lies before, the last when none lies after.
    bool point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Dots& data) override;
    // The first dot after all dots that share the reference x; the last dot at the end.
    bool nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Dots& data) override;
    // The dot before the reference; the first dot at the start.
    bool previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Dots& data) override;
    bool firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Dots& data) override;
    bool lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Dots& data) override;

private:
    int m_radius = kDefaultRadius;
};

} // namespace Vtl15
