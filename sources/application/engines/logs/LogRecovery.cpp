/*
 * Produces log text in the line format LogFileParser reads (code, point digit, time to the second,
 * free text) and stores it in an archive. substituteLog() and withImportStartedLine() just return
 * bytes; writeEntry() is the step that touches the archive, in the order open, size the entry,
 * map, copy, unmap, close.
 */
#include "LogRecovery.h"

#include "Vtl15CeaArchiverTRVAR20.h"

#include <QtCore/QDebug>
#include <QtCore/QLocale>

#include <algorithm>
#include <cstring>

namespace Vtl {

const char* const LogRecovery::kRecoveredSuffix = ".recovered";

namespace {

QString logTime(const Vtl15::Vtl15CmtDateTime& time)
{
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(time.year(), 4, 10, QLatin1Char('0'))
        .arg(time.month(), 2, 10, QLatin1Char('0'))
        .arg(time.day(), 2, 10, QLatin1Char('0'))
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

} // namespace

QString LogRecovery::recoveredEntryName(const QString& logEntryName)
{
    return logEntryName + QLatin1String(kRecoveredSuffix);
}

QByteArray LogRecovery::substituteLog(QList<RecordingRange> ranges)
{
    std::stable_sort(ranges.begin(), ranges.end());
    QString text;
    // A start is followed directly by its own stop, so ranges of different points may overlap in
    // time without leaving a period open in the parser.
    for (const RecordingRange& r : qAsConst(ranges)) {
        // The first arg() fills both %1 places: point 2 gives "M012" and "POINT 2".
        text += QStringLiteral("M01%1 %2 Measurements started by user recover, POINT %1\r\n")
                    .arg(r.pointNumber)
                    .arg(logTime(r.range.begin()));
        text += QStringLiteral("M11%1 %2 Measurements stopped by user recover, POINT %1\r\n")
                    .arg(r.pointNumber)
                    .arg(logTime(r.range.end()));
    }
    return text.toLatin1();
}

QByteArray LogRecovery::withImportStartedLine(const QByteArray& log, const QDateTime& wallClock)
{
    // The C locale keeps the digits ASCII; toLatin1() could not carry others.
    const QString line =
        QStringLiteral("A000 %1 Application: Import data started\n")
            .arg(QLocale::c().toString(wallClock, QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    return log + line.toLatin1();
}

Vtl15::Status LogRecovery::writeEntry(const QString& archivePath, const QString& entryName,
                                      const QByteArray& bytes)
{
    Vtl15::Vtl15CeaArchiverTRVAR20 archive;
    Vtl15::Status status =
        archive.open(archivePath, Vtl15::Vtl15CeaArchiverTRVAR20::OpenMode_ReadWrite);
    if (status != Vtl15::Status_Ok)
        return status;
    // Sizing an existing entry to the new length leaves no tail of a longer former text behind.
    if (archive.entryNames().contains(entryName))
        status = archive.resizeLastEntry(entryName, bytes.size());
    else
        status = archive.addEntry(entryName, bytes.size(), true);
    if (status != Vtl15::Status_Ok)
        return status;

    Vtl15::IedDataStoragePtr storage;
    status = archive.entry(entryName, storage);
    if (status != Vtl15::Status_Ok)
        return status;
    // Empty bytes need no mapping: the entry then just has size 0.
    if (!bytes.isEmpty()) {
        uchar* data = storage->mapWrite(0, quint64(bytes.size()));
        if (data == nullptr)
            return Vtl15::Status_WriteError;
        std::memcpy(data, bytes.constData(), size_t(bytes.size()));
        status = storage->unmapWrite(data);
        if (status != Vtl15::Status_Ok)
            return status;
    }
    return archive.close();
}

} // namespace Vtl
