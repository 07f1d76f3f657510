#pragma once

#include "Vtl15IcsR26RecordingLog.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15Icf;

// The recording log of a connected R26-family analyzer: its log file found in the card's root
// listing and read through the file handler, block by block up to its listed size, and parsed into the points' recording periods. Runs
// on the transfer commander's thread, like the file handler it reads through.
class Vtl15CcsR26RecordingLog final : public Vtl15IcsR26RecordingLog
{
public:
    // The smallest transfer block of the family's links (the file handler reads blocks of its
    // link's size).
    static constexpr qint32 kReadBlockBytes = 1024;
    // A larger log is refused: no analyzer writes one that long.
    static constexpr qint64 kLargestLogBytes = 16 * 1024 * 1024;

    // files: the file handler of the same link (not owned, must outlive this object; null gives
    // Status_NotFound).
    explicit Vtl15CcsR26RecordingLog(Vtl15Icf* files);
    ~Vtl15CcsR26RecordingLog() override = default;

    // The directory change, the listing, a read that fails or a log that does not parse give their
    // status; a root without the log gives Status_NotFound.
    Status latestRecordingEnd(QDateTime& end) override;

    // The latest end among the periods of the log's four points (invalid when it lists none); the
    // parser's status for a log that is empty or does not parse, end then unchanged.
    static Status latestEndOf(const QByteArray& log, QDateTime& end);

private:
    Status readLog(QByteArray& bytes) const;

    Vtl15Icf* m_files = nullptr;
    QString m_logFileName;
};

} // namespace Vtl15
