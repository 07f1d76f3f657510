#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl {

// Substitute analyzer logs: when the log of a recording is missing or still open, a log made of
// start and stop lines (or the log with a closing import line) is stored in the archive beside
// the original, under the log's name followed by kRecoveredSuffix. The scan of the recorded files
// that finds the ranges is the import's; this class builds and stores the text.
class LogRecovery
{
public:
    // A stretch in which one point recorded; ordered by begin, then by point number.
    struct RecordingRange
    {
        Vtl15::Vtl15CmtDateTimeRange range;
        int pointNumber = 1;

        friend bool operator<(const RecordingRange& a, const RecordingRange& b)
        {
            if (a.range.begin() != b.range.begin())
                return a.range.begin() < b.range.begin();
            return a.pointNumber < b.pointNumber;
        }
    };

    // Appended to the log's entry name.
    static const char* const kRecoveredSuffix;

    // The log's entry name with kRecoveredSuffix.
    static QString recoveredEntryName(const QString& logEntryName);

    // One start and one stop line per range, in begin order (then point order), Latin-1.
    static QByteArray substituteLog(QList<RecordingRange> ranges);

    // The log followed by the line that tells the import started at the given wall-clock time:
    // the log of a running measurement then ends in a stop, so it can be read.
    static QByteArray withImportStartedLine(const QByteArray& log, const QDateTime& wallClock);

    // Stores bytes as entry entryName of the archive at archivePath: a present entry that is the
    // archive's last is resized and overwritten, otherwise a new entry is added. The archive's
    // status on failure; Status_WriteError when the entry cannot be mapped.
    static Vtl15::Status writeEntry(const QString& archivePath, const QString& entryName,
                                    const QByteArray& bytes);
};

} // namespace Vtl
