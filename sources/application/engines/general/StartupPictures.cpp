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
};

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

    void start(const QStringList& paths)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_started)
            return;
        m_started = true;
        for (const QString& path : paths)
            m_pictures.insert(path, PreparedPicture());
        try {
            m_thread = std::thread([this, paths] { decode(paths); });
            // A program that quits while the worker runs waits for it before the application
            // object goes, not after: the font database and the image readers it uses are torn
            // down with the application's globals.
            qAddPostRoutine(joinWorker);
        } catch (...) {
            // No thread: every picture is read where it is asked for.
            m_pictures.clear();
        }
    }

    QImage take(const QString& path)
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
            lock.unlock();
            return QImage(path);
        }
        QImage image = std::move(entry->image);
        m_pictures.erase(entry);
        return image;
    }

private:
    void decode(const QStringList& paths)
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
            try {
                image.load(path);
            } catch (...) {
                image = QImage(); // the GUI thread reads it again
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto entry = m_pictures.find(path);
            if (entry == m_pictures.end())
                continue;
            if (image.isNull()) {
                m_pictures.erase(entry);
            } else {
                entry->image = std::move(image);
                entry->decoded = true;
            }
            m_decoded.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_decoded;
    QHash<QString, PreparedPicture> m_pictures;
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

void StartupPictures::prepare(const QStringList& paths)
{
    worker().start(paths);
}

QImage StartupPictures::takeImage(const QString& path)
{
    return worker().take(path);
}

QPixmap StartupPictures::takePixmap(const QString& path)
{
    return QPixmap::fromImage(takeImage(path));
}

} // namespace Vtl15
