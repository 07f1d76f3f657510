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
    QImage image;
    // The image premultiplied, when a pixmap would convert it so; else null.
    QImage pixmapImage;
};

struct PreparedMask
{
    QImage mask;
    QImage::Format format = QImage::Format_Invalid;
};

// A pixmap of an image with see-through pixels holds it premultiplied; an opaque one, or one of
// another format, is left to the pixmap.
QImage premultipliedForPixmap(const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32)
        return QImage();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    }
    return QImage();
}

// The worker and what it decoded. The worker only fills the font database and reads files into
// QImages, which any thread may do; the pixmaps are made on the GUI thread.
class PictureWorker
{
public:
    ~PictureWorker() { join(); }

    // Waits for the worker to end; it ends within the start-up, so this is short.
    void join()
    {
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
        try {
            m_thread = std::thread(
                [this, paths, maskedPath, maskOf] { decode(paths, maskedPath, maskOf); });
            // A program that quits while the worker runs waits for it before the application
            // object goes, not after: the font database and the image readers it uses are torn
            // down with the application's globals.
            qAddPostRoutine(joinWorker);
        } catch (...) {
            // No thread: every picture is read where it is asked for.
            m_pictures.clear();
            m_masks.clear();
        }
    }

    // The image, or for a pixmap the premultiplied one where there is one.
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
        QImage image = forPixmap && !entry->pixmapImage.isNull() ? std::move(entry->pixmapImage)
                                                                 : std::move(entry->image);
        m_pictures.erase(entry);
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
    void decode(const QStringList& paths, const QString& maskedPath,
                StartupPictures::MaskFunction maskOf)
    {
        try {
            // The font database is filled first: the first widget's style asks for it at once,
            // and the database serialises its users, so the GUI thread finds it ready or waits.
            const QFontDatabase fonts;
            (void)fonts.families();
        } catch (...) {
            // Filled where it is first asked for instead.
        }
        for (const QString& path : paths) {
            QImage image;
            QImage pixmapImage;
            PreparedMask mask;
            try {
                image.load(path);
                pixmapImage = premultipliedForPixmap(image);
                if (maskOf && path == maskedPath && !image.isNull()) {
                    const QImage& held = pixmapImage.isNull() ? image : pixmapImage;
                    mask.mask = maskOf(held);
                    mask.format = held.format();
                }
            } catch (...) {
                image = QImage(); // the GUI thread reads it again
                pixmapImage = QImage();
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
                entry->pixmapImage = std::move(pixmapImage);
                entry->decoded = true;
            }
            m_decoded.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_decoded;
    QHash<QString, PreparedPicture> m_pictures;
    QHash<QString, PreparedMask> m_masks;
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
