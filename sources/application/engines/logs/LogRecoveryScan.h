#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {
class Vtl15CeimRawArchive;
class Vtl15ImgDirTreeLayout;
} // namespace Vtl15

namespace Vtl {

class LogRecoveryProgress;

// Rebuilds a missing analyzer log from what was recorded: the stretches in which each point (or
// each recording group) wrote aggregate blocks (PQA) and events (VOV) become start and stop
// lines of a substitute log, stored in the archive beside the log's name with ".recovered".
// Every point of the layout and every group is scanned, each in its own folder. One thread.
class LogRecoveryScan
{
public:
    // Shows its progress (LogRecoveryProgress over the sources found) while it scans.
    // Status_IOError when the path opens as no recording, Status_ReadError when nothing recorded
    // is found, else the status of writing the entry (LogRecovery::writeEntry).
    static Vtl15::Status recoverLog(const QString& archivePath,
                                    const Vtl15::Vtl15ImgDirTreeLayout& specs);

    // The stretches one source recorded over its days: the aggregate blocks as one range from
    // a block's span before the first to a block's span after the last, and every event (a
    // missing begin or end counts as a minute before or after the other, or the day's edge).
    // point: the 0-based point, or the group number for layouts of recording groups. The R26
    // family keeps one file per day and kind (26-byte events, aggregate headers without a
    // length: the first block's length is the offset of the next "AG"); the others part files.
    // progress, when given, is begun with the source's bytes and advanced by every read.
    static Vtl15::Vtl15CmtDateTimeRangeSet
    scanRecordedRanges(Vtl15::Vtl15CeimRawArchive& raw, const Vtl15::Vtl15CmtDateTimeRange& days,
                       int point, const Vtl15::Vtl15ImgDirTreeLayout& specs,
                       const QString& modelName, LogRecoveryProgress* progress = nullptr);

    // "RG" and the group number as six digits: the folder of a recording group.
    static QString groupFolder(int group);
};

} // namespace Vtl
