#pragma once

#include "Vtl15CegProgress.h"

#include <QtCore/QtGlobal>

namespace Vtl {

// The progress display of a log recovery: one "Processing" progress of 100 steps per scanned
// source, to which every byte read from a source's aggregate and event files adds its share of
// that source's 100. Lives on the thread that runs the recovery, for exactly its duration.
class LogRecoveryProgress
{
public:
    static constexpr uint kStepsPerSource = 100;

    explicit LogRecoveryProgress(int sourceCount);
    LogRecoveryProgress(const LogRecoveryProgress&) = delete;
    LogRecoveryProgress& operator=(const LogRecoveryProgress&) = delete;
    virtual ~LogRecoveryProgress() = default;

    // Starts the next source, whose files hold totalBytes to read (a source of no bytes counts
    // as one byte, so its share is never a division by zero).
    void beginSource(quint64 totalBytes);
    // Bytes read from the current source; bytes beyond its total do not move past its share
    // (bytes a scan reads twice never push the display beyond its maximum). Bytes left unread
    // (damaged or trailing) leave the rest of the share unshown.
    void addRead(quint64 bytes);

    // The accumulated percentage over all sources (0 to 100 times the source count).
    double percentage() const { return m_percentage; }
    const Vtl15::Vtl15CegProgress& progress() const { return m_progress; }

private:
    void publish();

    Vtl15::Vtl15CegProgress m_progress;
    double m_percentage = 0;
    double m_sourceStart = 0;
    quint64 m_totalBytes = 1;
};

} // namespace Vtl
