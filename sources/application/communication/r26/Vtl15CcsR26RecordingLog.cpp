/*
 * Finds when the analyzer last finished a recording: the log's bytes are fetched through the file
 * handler, then parsed, and the latest valid period end is kept. Fetching changes to the root,
 * lists it for the log's size and then reads blocks. Any failing step returns its status at once,
 * and the caller's output is left as it was. The parsing half is static and works on bytes from
 * any source.
 */
#include "Vtl15CcsR26RecordingLog.h"

#include "LogFileParser.h"
#include "Vtl15CmgFileInfo.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15Icf.h"

#include <QtCore/QDateTime>
#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CcsR26RecordingLog::Vtl15CcsR26RecordingLog(Vtl15Icf* files)
    : m_files(files)
    , m_logFileName(Vtl15CmgR26DirTreeLayout().logFileName())
{
}

Status Vtl15CcsR26RecordingLog::readLog(QByteArray& bytes) const
{
    if (m_files == nullptr) {
        qWarning() << "file handler not found";
        return Status_NotFound;
    }
    // The listing request carries no path of its own, so the change to the root has to come first.
    Vtl15CmotDirectoryChange root(QStringLiteral("/"));
    Status status = m_files->directoryChange(root);
    if (status != Status_Ok)
        return status;
    // The listing gives the log's size: the handler reads whole blocks of its link's size, so a
    // short block alone cannot tell the end of the file.
    Vtl15CmotDirectoryList list;
    status = m_files->directoryList(list);
    if (status != Status_Ok)
        return status;
    // -1 means no entry matched. A listed size of 0 is a found log: nothing is read, and the
    // parser judges the empty bytes.
    qint64 size = -1;
    for (const Vtl15CmgFileInfo& entry : list.entries()) {
        if (entry.fileName().compare(m_logFileName, Qt::CaseInsensitive) == 0)
            size = entry.size();
    }
    if (size < 0) {
        qWarning() << "analyzer log not found. status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }
    if (size > kLargestLogBytes) {
        qWarning() << "analyzer log too large. status:" << statusToString(Status_SizeInvalid);
        return Status_SizeInvalid;
    }
    const QString path = QLatin1Char('/') + m_logFileName;
    QByteArray read;
    // The index counts blocks, not bytes: with 1024-byte blocks, a log of 2500 bytes takes indexes
    // 0, 1 and 2.
    for (qint64 index = 0; read.size() < size; ++index) {
        Vtl15CmotFileRead block(path, index, 1);
        status = m_files->fileRead(block);
        if (status != Status_Ok)
            return status;
        // A block that brings nothing would never reach the listed size.
        if (block.data().isEmpty())
            break;
        read.append(block.data());
    }
    // Full blocks can overshoot the listed size (3072 bytes read for 2500), so the surplus is cut
    // off. The size limit above keeps the cast to int within range.
    bytes = read.left(int(size));
    return Status_Ok;
}

Status Vtl15CcsR26RecordingLog::latestEndOf(const QByteArray& log, QDateTime& end)
{
    Vtl::LogFileParser parser;
    const Status status = parser.parse(log);
    if (status != Status_Ok)
        return status;
    Vtl15CmtDateTime latest;
    for (int list = 0; list < Vtl::LogFileParser::kPointCount; ++list) {
        for (const Vtl::LogFileParser::Period& period : parser.periods(list)) {
            // The first valid end replaces the invalid start value, and later ones only if
            // greater.
            if (period.end.isValid() && (!latest.isValid() || latest < period.end))
                latest = period.end;
        }
    }
    // A log without a valid end still gives Status_Ok, so callers must check the date as well.
    end = latest.isValid() ? latest.toQDateTime() : QDateTime();
    return Status_Ok;
}

Status Vtl15CcsR26RecordingLog::latestRecordingEnd(QDateTime& end)
{
    QByteArray log;
    const Status status = readLog(log);
    if (status != Status_Ok) {
        qWarning() << "unable to read the analyzer log. status:" << statusToString(status);
        return status;
    }
    return latestEndOf(log, end);
}

} // namespace Vtl15
