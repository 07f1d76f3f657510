/*
 * Copies a file in small blocks on a worker thread and lets other threads watch or cancel it.
 * run() wraps copy() and publishes its result, while copy() moves the data into a save file that
 * replaces the destination only on commit. The two byte counters are shared under m_mutex; the
 * cancel flag and the status are atomic and can be read without it.
 */
#include "Vtl15CegCopyFileThread.h"

#include "SaveFileCommit.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QMutexLocker>
#include <QtCore/QSaveFile>

#include <algorithm>
#include <exception>
#include <limits>

namespace Vtl15 {

namespace {

constexpr quint64 kPerMille = 1000;

} // namespace

Vtl15CegCopyFileThread::Vtl15CegCopyFileThread(const QString& sourcePath,
                                               const QString& destinationPath)
    : QThread(nullptr)
    , m_sourcePath(sourcePath)
    , m_destinationPath(destinationPath)
{
}

Vtl15CegCopyFileThread::~Vtl15CegCopyFileThread()
{
    if (!isRunning())
        return;
    // Set without taking m_mutex: the flag is atomic, and the copy thread needs that mutex to get
    // to its end, so it must not be held during the wait.
    m_canceled = true;
    if (!wait(kStopTimeoutMs)) {
        // A thread object destroyed while its thread runs takes the process down; waiting on is
        // the lesser evil, and a copy stops after the block in progress.
        qWarning() << "copy thread still running at destruction, waiting for it";
        wait();
    }
}

uint Vtl15CegCopyFileThread::progress() const
{
    // One lock covers both reads, so size and copied count belong together.
    QMutexLocker locker(&m_mutex);
    if (m_size <= 0 || m_copied <= 0)
        return 0;
    const quint64 size = quint64(m_size);
    const quint64 copied = quint64(m_copied);
    // A source that grows during the copy can push the count past the size; the result stays at
    // 1000.
    if (copied >= size)
        return uint(kPerMille);
    // Multiplying by 1000 would overflow here, so the size is divided instead. It cannot become 0,
    // as the size is larger than the count. The usual path: 1024 of 2500 bytes give 1024000 / 2500
    // = 409.
    if (copied > std::numeric_limits<quint64>::max() / kPerMille)
        return uint(copied / (size / kPerMille));
    return uint(copied * kPerMille / size);
}

void Vtl15CegCopyFileThread::slotCanceled()
{
    QMutexLocker locker(&m_mutex);
    m_canceled = true;
}

void Vtl15CegCopyFileThread::blockCopied() { }

void Vtl15CegCopyFileThread::run()
{
    // Cleared first, so a thread started again does not show the result of its earlier run.
    m_status = Status_NotSet;
    // Preset to the failure that both handlers report; only a normal return from copy() replaces
    // it. An exception that left run() would end the process.
    Status status = Status_OperationError;
    try {
        status = copy();
    } catch (const std::exception& exception) {
        qWarning() << "unable to copy file:" << exception.what()
                   << "Status:" << statusToString(Status_OperationError);
    } catch (...) {
        qWarning() << "unable to copy file. Status:" << statusToString(Status_OperationError);
    }
    m_status = status;
}

Status Vtl15CegCopyFileThread::copy()
{
    {
        QMutexLocker locker(&m_mutex);
        m_size = 0;
        m_copied = 0;
    }

    QFile source(m_sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        qWarning() << "unable to open copy source:" << m_sourcePath << source.errorString()
                   << "Status:" << statusToString(Status_OpenError);
        return Status_OpenError;
    }
    // Written to a file beside the destination and renamed over it on commit; an uncommitted
    // save file removes its temporary on destruction. This also keeps a copy of a file onto
    // itself from truncating its own source.
    QSaveFile destination(m_destinationPath);
    if (!destination.open(QIODevice::WriteOnly)) {
        qWarning() << "unable to open copy destination:" << m_destinationPath
                   << destination.errorString() << "Status:" << statusToString(Status_OpenError);
        return Status_OpenError;
    }
    {
        QMutexLocker locker(&m_mutex);
        // Set only once both files are open; until then progress() reports 0.
        m_size = source.size();
    }

    char block[kBlockSizeBytes];
    while (!source.atEnd()) {
        // Looked at before each block, so a Cancel that comes during the last block has no effect
        // and the copy completes.
        if (m_canceled) {
            destination.cancelWriting();
            return Status_Terminated;
        }
        // The last block may be short: 2500 bytes are read as 1024, 1024 and 452.
        const qint64 read = source.read(block, kBlockSizeBytes);
        if (read < 0) {
            qWarning() << "unable to read copy source:" << m_sourcePath << source.errorString()
                       << "Status:" << statusToString(Status_ReadError);
            destination.cancelWriting();
            return Status_ReadError;
        }
        // Nothing read and no error: leaving the loop keeps it from spinning.
        if (read == 0)
            break;
        // A partial write counts as a failure and is not continued.
        if (destination.write(block, read) != read) {
            qWarning() << "unable to write copy destination:" << m_destinationPath
                       << destination.errorString()
                       << "Status:" << statusToString(Status_WriteError);
            destination.cancelWriting();
            return Status_WriteError;
        }
        {
            QMutexLocker locker(&m_mutex);
            m_copied += read;
        }
        // Called with the mutex released, so an override may call progress() or slotCanceled()
        // without blocking itself.
        blockCopied();
    }
    // A failure keeps the earlier destination.
    if (!commitWhole(destination)) {
        qWarning() << "unable to write copy destination:" << m_destinationPath
                   << destination.errorString() << "Status:" << statusToString(Status_WriteError);
        return Status_WriteError;
    }
    return Status_Ok;
}

} // namespace Vtl15
