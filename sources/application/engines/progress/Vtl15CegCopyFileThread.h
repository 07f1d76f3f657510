#pragma once

#include "Vtl15Status.h"

#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>

namespace Vtl15 {

// Copies one file on its own thread, with per-mille progress and a Cancel, for saving an analysis
// without blocking the screen.
//
// The copy is written beside the destination and put in its place only when it is complete: a
// cancelled or failed copy leaves no partial file and an existing destination unchanged. The
// owner reads status() after finished(). progress() and slotCanceled() may be called from any
// thread while the copy runs.
class Vtl15CegCopyFileThread : public QThread
{
    Q_OBJECT

public:
    // Bytes read and written per step; the Cancel is looked at between steps.
    static constexpr qint64 kBlockSizeBytes = 1024;
    // How long destruction waits for a running copy to notice the Cancel.
    static constexpr unsigned long kStopTimeoutMs = 10000;

    Vtl15CegCopyFileThread(const QString& sourcePath, const QString& destinationPath);
    // Cancels a running copy and waits for its end.
    ~Vtl15CegCopyFileThread() override;

    // Copied bytes per mille of the source size (0 to 1000); 0 before the copy starts and for an
    // empty source.
    uint progress() const;

    // Result of the copy: Status_NotSet before it ends, then Status_Ok, Status_Terminated
    // (cancelled), Status_OpenError, Status_ReadError, Status_WriteError or Status_OperationError.
    Status status() const { return static_cast<Status>(m_status.load()); }

public slots:
    void slotCanceled();

protected:
    void run() override;
    // Called on the copy thread after every block written; does nothing here.
    virtual void blockCopied();

private:
    Status copy();

    const QString m_sourcePath;
    const QString m_destinationPath;
    // Both guarded by m_mutex.
    qint64 m_size = 0;
    qint64 m_copied = 0;
    std::atomic<bool> m_canceled{false};
    mutable QMutex m_mutex;
    std::atomic<int> m_status{Status_NotSet};
};

} // namespace Vtl15
