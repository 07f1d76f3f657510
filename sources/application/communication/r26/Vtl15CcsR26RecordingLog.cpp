#include "Vtl15CcsR26RecordingLog.h"

#include "LogFileParser.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmotDirectoryChange.h"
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
    Vtl15CmotDirectoryChange root(QStringLiteral("/"));
    Status status = m_files->directoryChange(root);
    if (status != Status_Ok)
        return status;
    const QString path = QLatin1Char('/') + m_logFileName;
    QByteArray read;
    for (;;) {
        Vtl15CmotFileRead block(path, read.size(), kReadBlockBytes);
        status = m_files->fileRead(block);
        if (status != Status_Ok)
            return status;
        read.append(block.data());
        if (block.data().size() < kReadBlockBytes)
            break;
        if (read.size() > kLargestLogBytes) {
            qWarning() << "analyzer log too large. status:" << statusToString(Status_SizeInvalid);
            return Status_SizeInvalid;
        }
    }
    bytes = read;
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
            if (period.end.isValid() && (!latest.isValid() || latest < period.end))
                latest = period.end;
        }
    }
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
