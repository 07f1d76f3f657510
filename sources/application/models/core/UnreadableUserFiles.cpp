/*
 * Tracks user files that could not be read: which still wait to be reported, and which must not be
 * overwritten. A failed load goes through keepUnreadableUserFile(), which tries to put the bytes
 * aside, updates the refusals and queues a note; the installed notice then prompts someone to
 * collect the queue. One mutex guards the queue, the refusals and the notice, while the read-only
 * switch is a separate atomic.
 */
#include "UnreadableUserFiles.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QSet>

#include <atomic>

namespace Vtl15 {
namespace {

std::atomic<bool> s_sharedFilesReadOnly{false};

struct Register
{
    QMutex lock;
    QList<UnreadableFile> waiting;
    // Unreadable files that could not be kept aside, by absolute path.
    QSet<QString> refused;
    std::function<void()> notice;
};

Register& files()
{
    static Register kRegister;
    return kRegister;
}

QString keyOf(const QString& path)
{
    // Makes relative and absolute spellings of a path meet in one entry; symbolic links are not
    // resolved.
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

void setSharedUserFilesReadOnly(bool readOnly)
{
    s_sharedFilesReadOnly = readOnly;
}

bool areSharedUserFilesReadOnly()
{
    return s_sharedFilesReadOnly;
}

Status keepUnreadableUserFile(const QString& path, KeptAsideFile* kept)
{
    if (areSharedUserFilesReadOnly())
        return Status_AccessDenied;
    if (keepFileAside(path, kept) != Status_Ok) {
        {
            // The inner block frees the lock before noteUnreadableFile() takes it again; the mutex
            // is not recursive, so holding it would deadlock. The refusal is entered first, so a
            // notice already finds it in force.
            Register& all = files();
            QMutexLocker locker(&all.lock);
            all.refused.insert(keyOf(path));
        }
        noteUnreadableFile(UnreadableFile{path, QString()});
        return Status_WriteError;
    }
    // Renamed, or copied: either way the bytes are safe and the file may be written.
    noteUserFileRead(path);
    // Bytes kept by an earlier start were told of then.
    if (kept->isNew)
        noteUnreadableFile(UnreadableFile{path, kept->copy});
    return Status_Ok;
}

void noteUserFileRead(const QString& path)
{
    Register& all = files();
    QMutexLocker locker(&all.lock);
    all.refused.remove(keyOf(path));
}

bool isWriteRefused(const QString& path)
{
    Register& all = files();
    QMutexLocker locker(&all.lock);
    // Once the file is gone there are no bytes left to protect, so the path may be written.
    return all.refused.contains(keyOf(path)) && QFileInfo::exists(path);
}

void noteUnreadableFile(const UnreadableFile& file)
{
    std::function<void()> notice;
    {
        Register& all = files();
        QMutexLocker locker(&all.lock);
        bool waiting = false;
        for (UnreadableFile& noted : all.waiting) {
            if (noted.path == file.path) {
                // The newer note replaces the older in its place, so the latest copy path is the
                // one reported.
                noted = file;
                waiting = true;
            }
        }
        if (!waiting)
            all.waiting.append(file);
        notice = all.notice;
    }
    // Called on a copy made under the lock and after its release, so the notice may itself call
    // takeUnreadableFiles().
    if (notice)
        notice();
}

QList<UnreadableFile> takeUnreadableFiles()
{
    Register& all = files();
    QMutexLocker locker(&all.lock);
    QList<UnreadableFile> taken;
    taken.swap(all.waiting);
    return taken;
}

void setUnreadableFileNotice(std::function<void()> notice)
{
    Register& all = files();
    QMutexLocker locker(&all.lock);
    all.notice = std::move(notice);
}

} // namespace Vtl15
