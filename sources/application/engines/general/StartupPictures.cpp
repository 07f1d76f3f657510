#include "StartupPictures.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtGui/QFontDatabase>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Vtl15 {

namespace {

void joinWorker();

struct PreparedPicture
{
    bool decoded = false;
    // Premultiplied when a pixmap would convert it so: then it only serves a pixmap.
    QImage image;
    bool premultiplied = false;
};

struct PreparedMask
{
    QImage mask;
    QImage::Format format = QImage::Format_Invalid;
};

// A pixmap of an image with see-through pixels holds it premultiplied: such an image is
// premultiplied here in place, pixel by pixel as Qt's conversion computes each pixel, and true is
// returned; an opaque one, or one of another format, is left as it is. Qt's conversion would
// split a picture of this size over the global thread pool and so start a dozen threads in the
// middle of the start-up, and would fill a second copy of it.
bool premultiplyForPixmap(QImage& image)
{
    if (image.format() != QImage::Format_ARGB32)
        return false;
    const int width = image.width();
    const int height = image.height();
    const auto seeThrough = [&image, width, height] {
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if (qAlpha(line[x]) != 255)
                    return true;
            }
        }
        return false;
    };
    if (!seeThrough())
        return false;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qPremultiply(line[x]);
    }
    if (image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied))
        return true;
    image = QImage(); // the GUI thread reads it again
    return false;
}

// The worker and what it decoded. The worker only fills the font database and reads files into
// QImages, which any thread may do; the pixmaps are made on the GUI thread.
class PictureWorker
{
public:
    ~PictureWorker() { join(); }

    // Waits for the workers to end; they end within the start-up, so this is short.
    void join()
    {
        if (m_fonts.joinable())
            m_fonts.join();
        if (m_thread.joinable())
            m_thread.join();
    }

    void start(const QStringList& paths, const QString& maskedPath,
               StartupPictures::MaskFunction maskOf)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_started)
            return;
        m_started = true;
        for (const QString& path : paths)
            m_pictures.insert(path, PreparedPicture());
        if (maskOf && paths.contains(maskedPath))
            m_masks.insert(maskedPath, PreparedMask());
        // The font database is filled beside the pictures, not before them: the splash waits
        // for its picture and the first widget's style for the fonts, and both come at once.
        bool fontsBeside = false;
        try {
            m_fonts = std::thread([] { fillFontDatabase(); });
            fontsBeside = true;
        } catch (...) {
            // The picture worker fills it first instead.
        }
        try {
            m_thread = std::thread([this, paths, maskedPath, maskOf, fontsBeside] {
                if (!fontsBeside)
                    fillFontDatabase();
                decode(paths, maskedPath, maskOf);
            });
        } catch (...) {
            // No thread: every picture is read where it is asked for.
            m_pictures.clear();
            m_masks.clear();
        }
        // A program that quits while the workers run waits for them before the application
        // object goes, not after: the font database and the image readers they use are torn
        // down with the application's globals.
        if (m_fonts.joinable() || m_thread.joinable())
            qAddPostRoutine(joinWorker);
    }

    // The image, for a pixmap premultiplied where a pixmap would hold it so.
    QImage take(const QString& path, bool forPixmap)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_pictures.contains(path))
            return QImage(path);
        const bool ready = m_decoded.wait_for(
            lock, std::chrono::milliseconds(StartupPictures::kPictureWaitMs), [this, &path] {
                const auto entry = m_pictures.constFind(path);
                return entry == m_pictures.constEnd() || entry->decoded;
            });
        const auto entry = m_pictures.find(path);
        if (!ready || entry == m_pictures.end()) {
            // Late: the worker's copy is dropped when it comes.
            m_pictures.remove(path);
            m_masks.remove(path);
            lock.unlock();
            return QImage(path);
        }
        QImage image = std::move(entry->image);
        const bool premultiplied = entry->premultiplied;
        m_pictures.erase(entry);
        lock.unlock();
        // The file's own pixels, which the premultiplied ones no longer give exactly.
        if (premultiplied && !forPixmap)
            return QImage(path);
        return image;
    }

    // Ready with its picture: a mask not ready yet (its picture not taken before) is dropped.
    QImage takeMask(const QString& path, QImage::Format format)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const PreparedMask mask = m_masks.take(path);
        return mask.format != QImage::Format_Invalid && mask.format == format ? mask.mask
                                                                              : QImage();
    }

private:
    // The first widget's style asks for the font database at once, and the database serialises
    // its users, so the GUI thread finds it ready or waits.
    static void fillFontDatabase()
    {
        try {
            const QFontDatabase fonts;
            (void)fonts.families();
        } catch (...) {
            // Filled where it is first asked for instead.
        }
    }

    void decode(const QStringList& paths, const QString& maskedPath,
                StartupPictures::MaskFunction maskOf)
    {
        for (const QString& path : paths) {
            QImage image;
            bool premultiplied = false;
            PreparedMask mask;
            try {
                image.load(path);
                premultiplied = premultiplyForPixmap(image);
                if (maskOf && path == maskedPath && !image.isNull()) {
                    mask.mask = maskOf(image);
                    mask.format = image.format();
                }
            } catch (...) {
                image = QImage(); // the GUI thread reads it again
                premultiplied = false;
                mask = PreparedMask();
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto entry = m_pictures.find(path);
            if (entry == m_pictures.end())
                continue;
            // Picture and mask are handed out together.
            const auto maskEntry = m_masks.find(path);
            if (maskEntry != m_masks.end()) {
                if (image.isNull() || mask.mask.isNull())
                    m_masks.erase(maskEntry);
                else
                    *maskEntry = std::move(mask);
            }
            if (image.isNull()) {
                m_pictures.erase(entry);
            } else {
                entry->image = std::move(image);
                entry->premultiplied = premultiplied;
                entry->decoded = true;
            }
            m_decoded.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_decoded;
    QHash<QString, PreparedPicture> m_pictures;
    QHash<QString, PreparedMask> m_masks;
    std::thread m_fonts;
    std::thread m_thread;
    bool m_started = false;
};

PictureWorker& worker()
{
    static PictureWorker instance;
    return instance;
}

void joinWorker()
{
    worker().join();
}

} // namespace

void StartupPictures::prepare(const QStringList& paths, const QString& maskedPath,
                              MaskFunction maskOf)
{
    worker().start(paths, maskedPath, maskOf);
}

QImage StartupPictures::takeImage(const QString& path)
{
    return worker().take(path, false);
}

QPixmap StartupPictures::takePixmap(const QString& path)
{
    return QPixmap::fromImage(worker().take(path, true));
}

QImage StartupPictures::takeMask(const QString& path, QImage::Format pixmapFormat)
{
    return worker().takeMask(path, pixmapFormat);
}

} // namespace Vtl15
