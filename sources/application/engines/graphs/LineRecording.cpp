/*
 * Records line drawing by standing in as the paint engine of a device. QPainter reports its state
 * changes to the engine, which keeps copies of what matters; a line call is then stored with the
 * pen and clip in force, or marks the recording incomplete if that state rules out an exact
 * repeat. defer() bypasses the engine, judges the painter's state itself and appends to the same
 * list, so both kinds of call stay in painting order. Once incomplete, a recording stays so.
 */
#include "LineRecording.h"

#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>

#include <utility>

namespace Vtl15 {

namespace {

// The clip of the painter: none, a rectangle, or one of another shape (not kept).
enum class ClipShape {
    None,
    Rectangle,
    Other
};

// The rectangle a path of one rectangle (as QPainter::setClipRect makes it) stands for, to the
// last bit; none for another shape.
std::optional<QRectF> rectangleOf(const QPainterPath& path)
{
    // An empty path is a clip that lets nothing through. It yields an empty rectangle, not
    // nullopt, which would mean a shape that cannot be kept.
    if (path.isEmpty())
        return QRectF();
    QPainterPath rectangle;
    rectangle.addRect(path.boundingRect());
    // addRect() makes five elements, a move and four lines. A triangle fails on the count; a
    // rhombus has the same count and fails on its points below.
    if (rectangle.elementCount() != path.elementCount())
        return std::nullopt;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element a = path.elementAt(i);
        const QPainterPath::Element b = rectangle.elementAt(i);
        if (a.type != b.type || a.x != b.x || a.y != b.y)
            return std::nullopt;
    }
    return path.boundingRect();
}

std::optional<QRectF> rectangleOf(const QRegion& region)
{
    if (region.isEmpty())
        return QRectF();
    if (region.rectCount() != 1)
        return std::nullopt;
    return QRectF(region.boundingRect());
}

// Lines of the pen cover whole pixels in its one colour.
bool isOpaqueSolid(const QPen& pen)
{
    // A gradient or texture brush has no single colour, and an alpha below 255 would mix with
    // whatever lies beneath the line, so the result would depend on the target image.
    const QBrush brush = pen.brush();
    return pen.style() == Qt::SolidLine && brush.style() == Qt::SolidPattern
        && brush.color().alpha() == 255;
}

} // namespace

// The engine of a line recording: follows the painter's state and keeps its drawLines calls.
class LineRecordingEngine final : public QPaintEngine
{
public:
    // Claiming every feature makes QPainter pass its calls on as they are instead of emulating
    // some of them with other primitives.
    explicit LineRecordingEngine(LineRecording& recording)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_recording(recording)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts flagged as dirty are read; the others keep the value copied earlier. Nothing
    // is judged here: antialiasing switched on and off again with no line in between does not
    // spoil the recording.
    void updateState(const QPaintEngineState& state) override
    {
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            m_pen = state.pen();
        if (flags & DirtyTransform)
            m_transformed = !state.transform().isIdentity();
        if (flags & DirtyHints)
            m_antialiased = state.renderHints().testFlag(QPainter::Antialiasing);
        if (flags & DirtyCompositionMode)
            m_blended = state.compositionMode() != QPainter::CompositionMode_SourceOver;
        if (flags & DirtyOpacity)
            m_translucent = state.opacity() != 1.0;
        if (flags & DirtyClipPath)
            clip(state.clipOperation(), rectangleOf(state.clipPath()));
        if (flags & DirtyClipRegion)
            clip(state.clipOperation(), rectangleOf(state.clipRegion()));
        if (flags & DirtyClipEnabled)
            m_clipEnabled = state.isClipEnabled();
    }

    void drawLines(const QLineF* lines, int count) override
    {
        // With no lines or no pen nothing would be painted, so such a call is dropped before the
        // state is judged and cannot make the recording incomplete.
        if (count <= 0 || m_pen.style() == Qt::NoPen)
            return;
        if (!keepsPixels()) {
            m_recording.m_complete = false;
            return;
        }
        LineRecording::Call call;
        call.pen = m_pen;
        // A clip that is set but disabled does not limit the painting, so the call is stored as
        // unclipped.
        if (m_clipEnabled && m_clipShape == ClipShape::Rectangle)
            call.clip = m_clip;
        call.lines.assign(lines, lines + count);
        m_recording.m_calls.push_back(std::move(call));
    }

    void drawLines(const QLine* lines, int count) override
    {
        // Integer lines are widened so that both overloads share one path. A negative count
        // reserves nothing, skips the loop and is turned away by the other overload.
        std::vector<QLineF> converted;
        converted.reserve(std::size_t(std::max(count, 0)));
        for (int i = 0; i < count; ++i)
            converted.emplace_back(lines[i]);
        drawLines(converted.data(), count);
    }

    // Nothing but lines is kept.
    void drawRects(const QRect*, int) override { unkept(); }
    void drawRects(const QRectF*, int) override { unkept(); }
    void drawEllipse(const QRectF&) override { unkept(); }
    void drawEllipse(const QRect&) override { unkept(); }
    void drawPath(const QPainterPath&) override { unkept(); }
    void drawPoints(const QPointF*, int) override { unkept(); }
    void drawPoints(const QPoint*, int) override { unkept(); }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { unkept(); }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { unkept(); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { unkept(); }
    void drawTextItem(const QPointF&, const QTextItem&) override { unkept(); }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { unkept(); }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        unkept();
    }

private:
    void unkept() { m_recording.m_complete = false; }

    // Follows the painter's clip as one rectangle for as long as that is possible. m_clip has a
    // meaning only while the shape is Rectangle.
    void clip(Qt::ClipOperation operation, const std::optional<QRectF>& rectangle)
    {
        switch (operation) {
        case Qt::NoClip: m_clipShape = ClipShape::None; return;
        case Qt::ReplaceClip:
            m_clipShape = rectangle ? ClipShape::Rectangle : ClipShape::Other;
            m_clip = rectangle.value_or(QRectF());
            return;
        case Qt::IntersectClip:
            // Cutting an unknown shape with a rectangle leaves an unknown shape, so Other lasts
            // until a clip replaces it or is removed.
            if (!rectangle || m_clipShape == ClipShape::Other) {
                m_clipShape = ClipShape::Other;
            } else if (m_clipShape == ClipShape::None) {
                m_clipShape = ClipShape::Rectangle;
                m_clip = *rectangle;
            } else {
                // For example, (0, 0, 100 × 50) cut with (80, 10, 100 × 100) leaves (80, 10, 20 ×
                // 40).
                m_clip = m_clip.intersected(*rectangle);
            }
            return;
        }
        // Reached only for an operation not listed above, whose outcome is treated as unknown.
        m_clipShape = ClipShape::Other;
    }

    // A call in the present state lands on the same pixels wherever it is drawn again.
    bool keepsPixels() const
    {
        return !m_transformed && !m_antialiased && !m_blended && !m_translucent
            && !(m_clipEnabled && m_clipShape == ClipShape::Other) && isOpaqueSolid(m_pen);
    }

    LineRecording& m_recording;
    QPen m_pen;
    QRectF m_clip;
    ClipShape m_clipShape = ClipShape::None;
    bool m_clipEnabled = false;
    bool m_transformed = false;
    bool m_antialiased = false;
    bool m_blended = false;
    bool m_translucent = false;
};

// The engine may only store the reference while it is constructed: m_calls and m_complete are
// declared after m_engine and are not initialized yet.
LineRecording::LineRecording(const QPaintDevice* original)
    : m_original(original)
    , m_engine(std::make_unique<LineRecordingEngine>(*this))
{
}

// Defined here because the header only forward-declares QPaintEngine, and unique_ptr needs the
// complete type to delete it.
LineRecording::~LineRecording() = default;

QPaintEngine* LineRecording::paintEngine() const
{
    return m_engine.get();
}

void LineRecording::defer(const QPainter& painter, const QRectF& clip, LineMaker make)
{
    const QPen pen = painter.pen();
    if (pen.style() == Qt::NoPen)
        return;
    // The state is read from the painter, since an engine learns of changes only when the painter
    // next updates it and its copies may lag. The tests match keepsPixels() except for the clip,
    // which the given rectangle replaces. A missing maker also counts as something that was not
    // kept.
    if (!isOpaqueSolid(pen) || !painter.transform().isIdentity()
        || painter.renderHints().testFlag(QPainter::Antialiasing) || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver || !make) {
        m_complete = false;
        return;
    }
    Call call;
    call.pen = pen;
    call.clip = clip;
    call.make = std::move(make);
    m_calls.push_back(std::move(call));
}

std::vector<LineRecording::Call> LineRecording::takeCalls()
{
    // Leaves an empty list behind, but m_complete keeps its value.
    return std::exchange(m_calls, {});
}

int LineRecording::metric(PaintDeviceMetric metric) const
{
    if (!m_original)
        return 0;
    switch (metric) {
    case PdmWidth: return m_original->width();
    case PdmHeight: return m_original->height();
    case PdmWidthMM: return m_original->widthMM();
    case PdmHeightMM: return m_original->heightMM();
    case PdmNumColors: return m_original->colorCount();
    case PdmDepth: return m_original->depth();
    case PdmDpiX: return m_original->logicalDpiX();
    case PdmDpiY: return m_original->logicalDpiY();
    case PdmPhysicalDpiX: return m_original->physicalDpiX();
    case PdmPhysicalDpiY: return m_original->physicalDpiY();
    case PdmDevicePixelRatio: return m_original->devicePixelRatio();
    case PdmDevicePixelRatioScaled:
        // Scaling before the conversion to int preserves a fractional ratio such as 1.5, which the
        // unscaled metric cannot carry.
        return int(m_original->devicePixelRatioF() * QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

} // namespace Vtl15
