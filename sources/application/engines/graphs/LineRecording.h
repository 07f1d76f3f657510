#pragma once

#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtGui/QPaintDevice>
#include <QtGui/QPen>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPaintEngine;
class QPainter;

namespace Vtl15 {

// A paint device that keeps the lines painted on it, each call's lines with the pen and the clip
// they were drawn with, so that they can be drawn again elsewhere (into other images, on other
// threads) to the same pixels. It keeps only what draws to the same pixels wherever it is drawn
// again: lines of a solid, opaque pen, untransformed, unblended, without antialiasing, clipped to
// one rectangle or not at all. Anything else painted on it (text, paths, points, rectangles,
// images, a transform, a clip of another shape, a pen or state of another kind) leaves the
// recording incomplete, and then it must not be drawn again in place of the painting. A drawer
// may also leave the making of its lines to whoever draws the recording (defer). It measures as
// the device it stands for. Used by one thread at a time.
class LineRecording final : public QPaintDevice
{
public:
    // Fills a call's lines; reads only what it holds, so that any thread may run it.
    using LineMaker = std::function<void(std::vector<QLineF>&)>;

    // One drawLines call: its pen, its clip (none: unclipped) and its lines, or what makes them
    // (the lines are empty until it ran).
    struct Call
    {
        QPen pen;
        std::optional<QRectF> clip;
        std::vector<QLineF> lines;
        LineMaker make;
    };

    // The device must outlive the recording.
    explicit LineRecording(const QPaintDevice* original);
    ~LineRecording() override;

    QPaintEngine* paintEngine() const override;

    // A drawLines call of the lines make gives, with the painter's pen, clipped to clip alone
    // (as a clip that replaces the painter's), made later. painter paints on this recording.
    void defer(const QPainter& painter, const QRectF& clip, LineMaker make);

    // Every paint kept: no call of another kind was made on it.
    bool isComplete() const { return m_complete; }
    const std::vector<Call>& calls() const { return m_calls; }
    // Hands the calls over; the recording is empty afterwards.
    std::vector<Call> takeCalls();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    friend class LineRecordingEngine;

    const QPaintDevice* m_original = nullptr;
    std::unique_ptr<QPaintEngine> m_engine;
    std::vector<Call> m_calls;
    bool m_complete = true;
};

} // namespace Vtl15
