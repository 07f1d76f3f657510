#include "StripPainting.h"

#include "GraphsLogging.h"
#include "LineRecording.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtGui/QTransform>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace Vtl15 {

namespace StripPainting {

namespace {

// The most strips of one paint.
constexpr int kMaximumStrips = 16;
// The most painting threads beside the GUI thread: more wake up slower than they save, and the
// more of them a busy machine keeps waiting, the longer a paint waits for the last.
constexpr int kMaximumThreads = 7;
// How long a thread started by warmUp waits for the others to start.
constexpr int kWarmUpWaitMs = 1000;
// Bytes of a pixel of the strips' images.
constexpr int kPixelBytes = 4;

// The graph engine's painting threads: as many as the machine runs at once beside the GUI
// thread, kMaximumThreads at most, kept once started.
class StripPool
{
public:
    StripPool()
    {
        m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, kMaximumThreads));
        m_pool.setExpiryTimeout(-1);
    }
    QThreadPool& pool() { return m_pool; }

private:
    QThreadPool m_pool;
};

Q_GLOBAL_STATIC(StripPool, stripPool)

// One paint's strips, shared by the threads that paint them; it lives as long as the last of
// them holds it, so that a wait that runs out leaves no thread on freed memory.
struct Job
{
    std::vector<LineRecording::Call> calls;
    // The painter's device transform: a move by whole pixels.
    QTransform transform;
    // The device area painted, and the strips' left edges (the last one: the area's end).
    QRect area;
    std::vector<int> edges;
    // Each strip's image, written by the thread that paints it alone.
    std::vector<QImage> images;
    // The calls whose lines are still to be made.
    std::vector<std::size_t> unmade;
    std::atomic<int> nextMade{0};
    std::atomic<int> nextStrip{0};
    std::atomic<int> failures{0};
    std::atomic<bool> cancelled{false};
    // One release per call made and per strip painted.
    QSemaphore finished;

    int stripCount() const { return int(edges.size()) - 1; }
};

// Makes calls' lines until none is left to start.
void makeLines(Job& job)
{
    const int count = int(job.unmade.size());
    for (;;) {
        const int index = job.nextMade.fetch_add(1);
        if (index >= count)
            return;
        if (!job.cancelled.load()) {
            LineRecording::Call& call = job.calls[job.unmade[std::size_t(index)]];
            try {
                call.make(call.lines);
            } catch (...) {
                ++job.failures;
            }
        }
        job.finished.release();
    }
}

// Runs work on the caller's thread and on as many of the graph engine's threads as are free,
// up to count runs at once, and waits until the count of items is released.
bool runBeside(const std::shared_ptr<Job>& job, void (*work)(Job&), int runs, int items)
{
    QThreadPool& threads = stripPool()->pool();
    for (int k = 1; k < runs; ++k) {
        if (!threads.tryStart([job, work] { work(*job); }))
            break;
    }
    work(*job);
    if (job->finished.tryAcquire(items, kStripWaitMs))
        return true;
    job->cancelled = true;
    qCWarning(lcGraphs) << "The lines of a paint took longer than" << kStripWaitMs
                        << "ms on the painting threads";
    return false;
}

// The largest distance from a line's ends, along x, of a pixel its pen reaches, whole pixels up.
double penReach(const QPen& pen)
{
    return std::ceil(std::max(1.0, pen.widthF())) + 2.0;
}

void paintStrip(Job& job, int strip)
{
    const int left = job.edges[std::size_t(strip)];
    const int right = job.edges[std::size_t(strip) + 1];
    // The image starts at the device's origin, so that every line is rasterized at the device
    // coordinates and with the clip bounds it has on the device; only the strip's columns are
    // cleared and drawn from it.
    QImage image(job.area.right() + 1, job.area.bottom() + 1, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        ++job.failures;
        return;
    }
    for (int y = job.area.top(); y <= job.area.bottom(); ++y)
        std::memset(image.scanLine(y) + kPixelBytes * left, 0,
                    std::size_t(kPixelBytes) * std::size_t(right - left));
    QPainter painter(&image);
    painter.setTransform(job.transform);
    const double dx = job.transform.dx();
    for (const LineRecording::Call& call : job.calls) {
        if (job.cancelled.load(std::memory_order_relaxed))
            return;
        if (call.clip) {
            const double clipLeft = call.clip->left() + dx;
            if (clipLeft >= right || call.clip->right() + dx + 1 < left)
                continue;
        }
        const double reach = penReach(call.pen);
        const double from = left - dx - reach;
        const double to = right - dx + reach;
        bool prepared = false;
        const QLineF* run = nullptr;
        int runLength = 0;
        const auto flush = [&] {
            if (runLength == 0)
                return;
            if (!prepared) {
                painter.setPen(call.pen);
                if (call.clip)
                    painter.setClipRect(*call.clip, Qt::ReplaceClip);
                else
                    painter.setClipping(false);
                prepared = true;
            }
            painter.drawLines(run, runLength);
            runLength = 0;
        };
        for (const QLineF& line : call.lines) {
            const double low = std::min(line.x1(), line.x2());
            const double high = std::max(line.x1(), line.x2());
            if (high >= from && low < to) {
                if (runLength == 0)
                    run = &line;
                ++runLength;
            } else {
                flush();
            }
        }
        flush();
    }
    painter.end();
    job.images[std::size_t(strip)] = std::move(image);
}

// Paints strips until none is left to start.
void paintStrips(Job& job)
{
    for (;;) {
        const int strip = job.nextStrip.fetch_add(1);
        if (strip >= job.stripCount())
            return;
        if (!job.cancelled.load()) {
            try {
                paintStrip(job, strip);
            } catch (...) {
                ++job.failures;
            }
        }
        job.finished.release();
    }
}

// The area the calls can paint on a device of that size, in device pixels.
QRect paintedArea(const std::vector<LineRecording::Call>& calls, const QTransform& transform,
                  const QSize& deviceSize)
{
    const QRect device(QPoint(0, 0), deviceSize);
    QRect area;
    for (const LineRecording::Call& call : calls) {
        if (!call.clip)
            return device;
        area |= transform.mapRect(*call.clip).toAlignedRect() & device;
    }
    return area;
}

// The painter's device transform moves by whole pixels, and nothing else.
bool isWholePixelMove(const QTransform& transform)
{
    return transform.type() <= QTransform::TxTranslate
        && transform.dx() == std::floor(transform.dx())
        && transform.dy() == std::floor(transform.dy());
}

// The calls on the painter itself, each with its pen and clip as it was recorded.
void drawCallsDirectly(QPainter* painter, const std::vector<LineRecording::Call>& calls)
{
    for (const LineRecording::Call& call : calls) {
        painter->save();
        painter->setPen(call.pen);
        if (call.clip)
            painter->setClipRect(*call.clip, Qt::ReplaceClip);
        painter->drawLines(call.lines.data(), int(call.lines.size()));
        painter->restore();
    }
}

} // namespace

void warmUp()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Each thread waits until all have started, so that each start makes a thread of its
        // own; the first one starts the others, so that the caller's thread makes one thread.
        struct Gate
        {
            std::atomic<int> arrived{0};
            QSemaphore open;
        };
        const auto gate = std::make_shared<Gate>();
        const int count = stripPool()->pool().maxThreadCount();
        const auto wait = [gate, count] {
            if (++gate->arrived == count)
                gate->open.release(count - 1);
            else
                gate->open.tryAcquire(1, kWarmUpWaitMs);
        };
        stripPool()->pool().start([wait, count] {
            for (int i = 1; i < count; ++i)
                stripPool()->pool().start(wait);
            wait();
        });
    });
}

bool canTake(QPainter* painter)
{
    // The hints that move or soften the pixels of a line.
    const QPainter::RenderHints kRasterizingHints =
        QPainter::Antialiasing | QPainter::Qt4CompatiblePainting;
    if (!painter || !painter->isActive() || painter->hasClipping()
        || (painter->renderHints() & kRasterizingHints) || painter->opacity() != 1.0
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || !isWholePixelMove(painter->deviceTransform()))
        return false;
    QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return false;
    const QImage::Format format = static_cast<const QImage*>(engine->paintDevice())->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

bool draw(QPainter* painter, LineRecording& recording)
{
    const auto job = std::make_shared<Job>();
    job->calls = recording.takeCalls();
    for (std::size_t i = 0; i < job->calls.size(); ++i) {
        if (job->calls[i].make)
            job->unmade.push_back(i);
    }
    const int makers = int(job->unmade.size());
    if (makers > 0) {
        const int runs = std::min(makers, stripPool()->pool().maxThreadCount() + 1);
        if (!runBeside(job, &makeLines, runs, makers))
            return false;
        if (job->failures.load() != 0) {
            qCWarning(lcGraphs) << "The lines of a paint could not be made";
            return false;
        }
    }
    std::size_t lines = 0;
    for (const LineRecording::Call& call : job->calls)
        lines += call.lines.size();
    if (lines < kStripMinimumLines || !canTake(painter)) {
        drawCallsDirectly(painter, job->calls);
        return true;
    }
    QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = engine->paintDevice();
    const QTransform transform = painter->deviceTransform();
    const QRect area = paintedArea(job->calls, transform, QSize(device->width(), device->height()));
    const QRegion system = engine->systemClip();
    const int strips = std::min({area.width() / kStripMinimumWidthPx, kMaximumStrips,
                                 stripPool()->pool().maxThreadCount() + 1});
    if (strips < 2 || !(system.isEmpty() || (QRegion(area) - system).isEmpty())) {
        drawCallsDirectly(painter, job->calls);
        return true;
    }
    job->transform = transform;
    job->area = area;
    for (int k = 0; k <= strips; ++k)
        job->edges.push_back(area.left() + int(qint64(area.width()) * k / strips));
    job->images.resize(std::size_t(strips));
    if (!runBeside(job, &paintStrips, strips, strips) || job->failures.load() != 0) {
        // The lines are made and no thread changes them any more: they are drawn here.
        drawCallsDirectly(painter, job->calls);
        return true;
    }
    qCDebug(lcGraphs) << lines << "lines painted in" << strips << "strips";
    // The strips' columns at their device places: the inverse of a move by whole pixels.
    painter->save();
    painter->setClipping(false);
    const QPointF move(transform.dx(), transform.dy());
    for (int k = 0; k < strips; ++k) {
        const QRect source(job->edges[std::size_t(k)], area.top(),
                           job->edges[std::size_t(k) + 1] - job->edges[std::size_t(k)],
                           area.height());
        painter->drawImage(QPointF(source.topLeft()) - move, job->images[std::size_t(k)],
                           QRectF(source));
    }
    painter->restore();
    return true;
}

} // namespace StripPainting

} // namespace Vtl15
