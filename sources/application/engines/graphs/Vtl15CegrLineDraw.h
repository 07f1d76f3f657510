#pragma once

#include "OverviewLineDrawing.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15IegrDraw.h"

#include <QtCore/QLineF>

#include <vector>

namespace Vtl15 {

// The drawer of time plots and oscillograms: plot samples as a polyline through each sample's
// first value (broken where a sample has no value), and up to its second value at the same time
// where the sample stands for several values between them (a group of rows), dots as a path
// (broken at non-finite values). Answers nearest-point, pixel-column and navigation queries on
// the samples' dots. The painter state is saved and restored around every paint. GUI thread.
class Vtl15CegrLineDraw : public Vtl15IegrDraw, public OverviewLineDrawing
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

    Vtl15CegrLineDraw() = default;
    ~Vtl15CegrLineDraw() override;

    // index and count are not used: lines of several waveforms overlap.
    void draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int index, int count,
              const Samples& data) override;
    // Read in place: the same line as the plot samples they make.
    void draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix, int index, int count,
              const BoundedSamples& data) override;
    // Read in place from the overview's groups: the same line as the bounded samples they
    // stand for.
    void drawOverviewLine(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                          const Vtl15CmstRowOverview::Line& line) override;
    // A lone dot, before a gap or at the very end, is drawn as a point.
    void draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
              const Dots& data) override;

    // Both dots of every sample are candidates; ties keep the earlier dot. The outputs are always
    // written: without a candidate they are (0, NaN), (0, 0) and NaN, and the result is false.
    bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance,
                          const QPointF& position, const Vtl15CegrCoordinateMatrix& matrix, int a,
                          int b, const Samples& data) override;
    // The finite dots inside the device rectangle in the pixel column of position; a sample's
    // second dot only when it differs from its first.
    VerticalPoints findVerticalDataPoints(const QPointF& position,
                                          const Vtl15CegrCoordinateMatrix& matrix,
                                          const Samples& data) override;

    bool point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override;
    bool nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override;
    bool previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                       const Samples& data) override;
    bool firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override;
    bool lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override;

private:
    // The line of any form of samples (plot samples, a model's bounded samples in place, an
    // overview line). On a line recording the line is made later, by lineSegments.
    template <typename SampleList>
    void drawLine(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
                  const SampleList& data);
    // The segments of a line through the samples, mapped to the device; reads nothing else, so
    // any thread may make them.
    template <typename SampleList>
    static void lineSegments(const Vtl15CegrCoordinateMatrix::DeviceMapping& mapping,
                             const SampleList& data, std::vector<QLineF>& segments);

    // The segments of a paint of samples, kept from paint to paint.
    std::vector<QLineF> m_segments;
};

} // namespace Vtl15
