/*
 * Implements a lock between processes with flock on a file, polled until a deadline. holdShared
 * and tryExclusive both go through lock, which first gives up whatever the object holds, so there
 * is at most one open descriptor.
 */
#include "TemporariesLock.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Vtl15 {

namespace {

constexpr unsigned long kPollMs = 10;

} // namespace

TemporariesLock::TemporariesLock(const QString& path)
    : m_path(path)
{
}

TemporariesLock::~TemporariesLock()
{
    release();
}

bool TemporariesLock::lock(int operation, int waitMs)
{
    release();
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return false;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (::flock(m_fd, operation | LOCK_NB) == 0)
            return true;
        // The deadline is checked after an attempt, so a wait of 0 still tries once.
        if (waited.elapsed() >= waitMs)
            break;
        QThread::msleep(kPollMs);
    }
    release();
    return false;
}

bool TemporariesLock::holdShared()
{
    return lock(LOCK_SH, kSharedWaitMs);
}

bool TemporariesLock::tryExclusive()
{
    return lock(LOCK_EX, 0);
}

void TemporariesLock::release()
{
    // Closing the descriptor drops the lock with it; the -1 makes repeated calls harmless.
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
}

} // namespace Vtl15
