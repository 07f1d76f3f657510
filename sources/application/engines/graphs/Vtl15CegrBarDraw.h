#pragma once

#include "Vtl15IegrDraw.h"

namespace Vtl15 {

// The drawer of harmonic and interharmonic bars: each plot sample is a bar over [time, time +
// span] from its first value (foot) to its second (top); the bars of the visible waveforms stand
// side by side in every unit, shifted by the waveform's index. Queries answer at the bars'
// centres, with the index and count set by setPosition. The painter state is saved and restored
// around every paint. GUI thread.
class Vtl15CegrBarDraw : public Vtl15IegrDraw
{
public:
    using Vtl15IegrDraw::draw;
    using Vtl15IegrDraw::findNearestPoint;
    using Vtl15IegrDraw::findVerticalDataPoints;
    using Vtl15IegrDraw::firstPoint;
    using Vtl15IegrDraw::lastPoint;
    using Vtl15IegrDraw::nextPoint;
    using Vtl15IegrDraw::point;
    using Vtl15IegrDraw::previousPoint;

    Vtl15CegrBarDraw() = default;
    ~Vtl15CegrBarDraw() override;

    // Filled with the pen's colour and outlined with the brush's (the graph puts the waveform's
    // colour on the pen and its second colour on the brush).
    void draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int index, int count,
              const Samples& data) override;
    bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                          const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix, int a,
                          int b, const Samples& data) override;
    // Both dots of every sample whose unit column holds position, finite or not. The column runs
    // from the device x of the sample's time up to, not including, that of time + span.
    VerticalPoints findVerticalDataPoints(const QPointF& position,
                                          const Vtl15CegrCoordinateMatrix& matrix,
                                          const Samples& data) override;
    // Half the width of one horizontal unit, so labels stand under the middle of the bars.
    double horizontalShift(const Vtl15CegrCoordinateMatrix& matrix) override;

    bool point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override;
    bool nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override;
    bool previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                       const Samples& data) override;
    bool firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override;
    bool lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override;

    // The width in pixels of one of n bars per unit: (device width / units) / (n + 2) × 2, so
    // neighbouring bars overlap by half and a quarter bar stays free on both sides; 1 when n ≤ 0
    // or the samples cover no unit.
    static double barWidth(const Vtl15CegrCoordinateMatrix& matrix, const Samples& data, int n);
    // The key of bar navigation: time - span, or 0 when the time is 0 or smaller than the span.
    static qint64 barStart(const Vtl15SmgrPlotSample& sample);
};

} // namespace Vtl15
