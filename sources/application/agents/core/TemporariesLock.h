#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Tells the running instance whether scripted runs beside it keep temporary files in the user
// folder. Every scripted run holds the lock file shared for its whole life; the running instance
// removes the left-overs of earlier processes only while it holds the lock exclusively, which it
// gets only when no scripted run is alive. The lock goes with the process, also with a crashed
// one. Not thread-safe: start-up, GUI thread.
class TemporariesLock
{
public:
    explicit TemporariesLock(const QString& path);
    ~TemporariesLock();
    TemporariesLock(const TemporariesLock&) = delete;
    TemporariesLock& operator=(const TemporariesLock&) = delete;

    // How long a scripted run waits for an instance that is clearing.
    static constexpr int kSharedWaitMs = 2000;

    // Holds the lock shared until release() or destruction; false when it could not be had
    // within kSharedWaitMs or the file cannot be made.
    bool holdShared();
    // Takes the lock exclusively without waiting; false while anyone else holds it (or the file
    // cannot be made).
    bool tryExclusive();
    void release();

private:
    bool lock(int operation, int waitMs);

    const QString m_path;
    int m_fd = -1;
};

} // namespace Vtl15
