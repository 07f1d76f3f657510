/*
 * Rebuilds a log from the recorded files of an archive. recoverLog() finds the folders that hold
 * days, has scanRecordedRanges() read each folder's aggregate and event files into one set of time
 * ranges, and turns these into start and stop lines that LogRecovery stores. The files are read
 * through feeders as streams of pieces, and the helpers depend on asking for exact piece lengths:
 * after a wrong length the two magic letters would no longer line up, which ends that stream's
 * scan. One progress object is shared by the sources.
 */
#include "LogRecoveryScan.h"

#include "AnalyzerIdentification.h"
#include "LogRecovery.h"
#include "LogRecoveryProgress.h"
#include "RecordingFolderModels.h"
#include "TimeTicks.h"
#include "Vtl15CeimJoinRawDataFeederFactory.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CeimRawDataFeeder.h"
#include "Vtl15CestAnalyzerIdAdapter.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CmimPQAv0HeaderReader.h"
#include "Vtl15CmimPQAv2HeaderReader.h"
#include "Vtl15CmimPQAv4_5HeaderReader.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15IeimRawDataFeeder.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QtEndian>

#include <memory>

namespace Vtl {

namespace {

using Vtl15::Status;
using Vtl15::Vtl15CmtDateTime;
using Vtl15::Vtl15CmtDateTimeRange;
using Vtl15::Vtl15CmtDateTimeSpan;

constexpr int kGroupCount = 100;
constexpr int kPointCount = 4;
// Length of the first piece, read before a reader exists that knows the header's fixed length.
constexpr quint32 kPqaFirstPiece = 24;
constexpr quint32 kNoTime = 0xFFFFFFFFu;
constexpr quint32 kTickBias = 0x80000000u;

bool isR26(const QString& modelName)
{
    return modelName.contains(QLatin1String("R26"));
}

// The R26 family's day files "POINT<p>/yyyyMMdd/yyyyMMdd.<kind>" of the days as one stream.
std::unique_ptr<Vtl15::Vtl15IeimRawDataFeeder> dayFiles(const Vtl15::Vtl15CeimRawArchive& raw,
                                                        const Vtl15CmtDateTimeRange& days,
                                                        int point, const QString& kind)
{
    auto feeder = std::make_unique<Vtl15::Vtl15CeimRawDataFeeder>();
    for (Vtl15CmtDateTime day = days.begin(); day < days.end();
         day += Vtl15CmtDateTimeSpan::fromDays(1)) {
        // The card's names have ASCII digits whatever the system locale.
        const QString date = QLocale::c().toString(day.date(), QStringLiteral("yyyyMMdd"));
        // Point 0 on 5 March 2024 with kind PQA gives "POINT1/20240305/20240305.PQA".
        const QString name = QStringLiteral("POINT%1/%2/%2.%3").arg(point + 1).arg(date, kind);
        if (raw.entryNames().contains(name))
            feeder->addDay(day, raw.readEntry(name));
    }
    return feeder;
}

std::unique_ptr<Vtl15::Vtl15ImimPQAHeaderReader> headerReaderOf(quint8 version)
{
    // Version 0 and versions above 5 fall through to the last reader.
    if (version == 4 || version == 5)
        return std::make_unique<Vtl15::Vtl15CmimPQAv4_5HeaderReader>();
    if (version >= 1 && version <= 3)
        return std::make_unique<Vtl15::Vtl15CmimPQAv2HeaderReader>();
    return std::make_unique<Vtl15::Vtl15CmimPQAv0HeaderReader>();
}

bool startsWithMagic(const uchar* bytes, char first, char second)
{
    return bytes && bytes[0] == quint8(first) && bytes[1] == quint8(second);
}

// The length of the first block of an R26 aggregate file, whose headers carry none: the offset of
// the next "AG" at or after the header's end, found by reading further pieces. The feeder is then
// stepped back and the first block made current again. 0 when no further block follows.
quint32 firstBlockLength(Vtl15::Vtl15IeimRawDataFeeder& feeder, quint32 piece, int headerBytes)
{
    QByteArray bytes(reinterpret_cast<const char*>(feeder.current()), int(piece));
    quint32 read = 0;
    int found = -1;
    while (found < 0 && feeder.next(piece) == Status::Status_Ok) {
        read += piece;
        // Only the bytes new to this piece (and the one before them) can start the magic.
        const int from = qMax(headerBytes, bytes.size() - 1);
        bytes.append(reinterpret_cast<const char*>(feeder.current()), int(piece));
        found = bytes.indexOf("AG", from);
    }
    // With pieces of 24 and the next "AG" at offset 100, four further pieces are read (96 bytes)
    // and the buffer holds 120. Stepping back 96 + 24 returns to the block's start, and next()
    // makes its first piece current again.
    feeder.stepBack(read + piece);
    feeder.next(piece);
    return found < 0 ? 0 : quint32(found);
}

// The aggregate blocks as one range, a block's span beyond the first and the last.
void addAggregateRange(Vtl15::Vtl15IeimRawDataFeeder& feeder, bool r26,
                       LogRecoveryProgress* progress, Vtl15::Vtl15CmtDateTimeRangeSet& set)
{
    Vtl15::Vtl15CmtDateTimeRangeSet blocks;
    std::unique_ptr<Vtl15::Vtl15ImimPQAHeaderReader> reader;
    Vtl15CmtDateTimeSpan span;
    quint32 piece = kPqaFirstPiece;
    quint32 foundLength = 0;
    while (feeder.next(piece) == Status::Status_Ok && startsWithMagic(feeder.current(), 'A', 'G')) {
        if (progress)
            progress->addRead(piece);
        if (!reader) {
            // Byte 4 of the first block's header selects the reader, which then serves the later
            // blocks too.
            reader = headerReaderOf(feeder.current()[4]);
            if (r26)
                foundLength = firstBlockLength(feeder, piece, reader->fixedLength());
        }
        const QByteArray header(reinterpret_cast<const char*>(feeder.current()), int(piece));
        reader->setHeader(reinterpret_cast<const uchar*>(header.constData()), piece);
        // A block without a time (its end not set) adds nothing to the recorded range.
        const Vtl15CmtDateTimeRange block = reader->timeRange(feeder.currentDay());
        if (block.end().isValid()) {
            span = block.span();
            blocks.add(block);
        }
        const int length = reader->headerLength(int(foundLength));
        // The piece may cover just the front of the block. With a piece of 24 and a length of 100,
        // the 76 bytes left are consumed so that the next piece starts at the following block.
        if (length > int(piece)) {
            if (feeder.next(quint32(length) - piece) != Status::Status_Ok)
                break;
            if (progress)
                progress->addRead(quint32(length) - piece);
        }
        // From the second block on, pieces have the reader's fixed length. The lower bound of 1
        // keeps the stream moving if that length is 0.
        piece = quint32(qMax(reader->fixedLength(), 1));
    }
    if (blocks.isEmpty())
        return;
    // Gaps between blocks are not kept: one range spans from the first begin to the last end,
    // widened on both sides. Blocks of 10 minutes from 08:00 to 12:00 give 07:50 to 12:10.
    const Vtl15CmtDateTime first = blocks.boundaries().first();
    const Vtl15CmtDateTime last = blocks.boundaries().last();
    // Clamped to 0, since the unsigned subtraction would wrap.
    const quint64 before =
        span.nanoseconds() > first.nanoseconds() ? 0 : first.nanoseconds() - span.nanoseconds();
    set.add(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(before), last + span));
}

// The field is a signed offset from the day's midnight (biased by 2^31 in the later form): an
// event of the day's file may have begun on the day before. A time before 1970 is none (0).
Vtl15CmtDateTime eventTime(Vtl15CmtDateTime day, quint32 field, bool biased)
{
    // In the biased form 0x80000000 is midnight and 0x7FFFFFFF one tick before it; in the other
    // form 0 is midnight and 0xFFFFFFFE two ticks before. Widening to 64 bits first lets the most
    // negative value be negated below without overflow.
    const qint64 ticks = biased ? qint64(field) - qint64(kTickBias) : qint64(qint32(field));
    if (ticks >= 0)
        return afterTicks(day, quint64(ticks));
    const quint64 before = Vtl15::ticksToNanoseconds(quint64(-ticks));
    return day.nanoseconds() > before ? Vtl15CmtDateTime(day.nanoseconds() - before)
                                      : Vtl15CmtDateTime();
}

// Every event as a range; a missing end or begin is a minute from the other, or the day's edge.
void addEventRanges(Vtl15::Vtl15IeimRawDataFeeder& feeder, bool r26, LogRecoveryProgress* progress,
                    Vtl15::Vtl15CmtDateTimeRangeSet& set)
{
    const quint32 size = r26 ? 26 : 30;
    const int beginAt = r26 ? 6 : 10;
    const int endAt = r26 ? 10 : 14;
    const Vtl15CmtDateTimeSpan minute = Vtl15CmtDateTimeSpan::fromMinutes(1);
    while (feeder.next(size) == Status::Status_Ok && startsWithMagic(feeder.current(), 'E', 'V')) {
        if (progress)
            progress->addRead(size);
        const uchar* record = feeder.current();
        const Vtl15CmtDateTime day = feeder.currentDay();
        const quint32 beginField = qFromLittleEndian<quint32>(record + beginAt);
        const quint32 endField = qFromLittleEndian<quint32>(record + endAt);
        const bool hasBegin = beginField != kNoTime;
        const bool hasEnd = endField != kNoTime;
        // With a begin of 10:00 alone the event runs to 10:01, with an end of 10:00 alone it runs
        // from 09:59, and with neither it fills the day. The end is worked out first because a
        // missing begin is derived from it.
        const Vtl15CmtDateTime end = hasEnd ? eventTime(day, endField, !r26)
            : hasBegin                      ? eventTime(day, beginField, !r26) + minute
                                            : day + Vtl15CmtDateTimeSpan::fromDays(1);
        Vtl15CmtDateTime begin = day;
        if (hasBegin)
            begin = eventTime(day, beginField, !r26);
        else if (hasEnd)
            begin = end.nanoseconds() > minute.nanoseconds() ? end - minute : Vtl15CmtDateTime();
        set.add(Vtl15CmtDateTimeRange(begin, end));
    }
}

// Empty when the identity file is missing or neither format can be decoded; the legacy format is
// tried second.
QString modelOf(const Vtl15::Vtl15CeimRawArchive& raw, const Vtl15::Vtl15ImgDirTreeLayout& specs)
{
    const QByteArray bytes = raw.readEntry(specs.identityFileName());
    if (bytes.isEmpty())
        return QString();
    QString model;
    QString firmware;
    QString serial;
    if (Vtl15::readAnalyzerIdentity(model, firmware, serial, bytes)
        || Vtl15::Vtl15CestAnalyzerIdAdapter::decodeLegacyAnalyzerId(model, firmware, serial,
                                                                     bytes))
        return model;
    return QString();
}

} // namespace

QString LogRecoveryScan::groupFolder(int group)
{
    return QStringLiteral("RG%1").arg(group, 6, 10, QLatin1Char('0'));
}

Vtl15::Vtl15CmtDateTimeRangeSet
LogRecoveryScan::scanRecordedRanges(Vtl15::Vtl15CeimRawArchive& raw,
                                    const Vtl15CmtDateTimeRange& days, int point,
                                    const Vtl15::Vtl15ImgDirTreeLayout& specs,
                                    const QString& modelName, LogRecoveryProgress* progress)
{
    Vtl15::Vtl15CmtDateTimeRangeSet set;
    // The join feeders' days run from the day of the begin through the day of the end.
    const Vtl15CmtDateTimeRange lastDayIncluded(
        days.begin(), days.end() - Vtl15CmtDateTimeSpan::fromNanoseconds(1));
    // Days from 5 March 00:00 to 6 March 00:00 become a range ending within 5 March, so the 6th is
    // not read. The destination archive is null because the scan just reads.
    Vtl15::Vtl15CmimArchiveImportContex context(&raw, nullptr, lastDayIncluded, point, &specs,
                                                modelName);
    const bool r26 = isR26(modelName);
    const Vtl15::Vtl15CeimJoinRawDataFeederFactory parts(&context);
    const auto feederOf = [&](const QString& kind) {
        return r26 ? dayFiles(raw, days, point, kind) : parts.createFeeder(kind);
    };
    const auto aggregates = feederOf(QStringLiteral("PQA"));
    const auto events = feederOf(QStringLiteral("VOV"));
    // Both sizes are announced as one total before either scan, so the two streams share the
    // source's 100 steps.
    if (progress)
        progress->beginSource((aggregates ? aggregates->size() : 0)
                              + (events ? events->size() : 0));
    if (aggregates)
        addAggregateRange(*aggregates, r26, progress, set);
    if (events)
        addEventRanges(*events, r26, progress, set);
    return set;
}

Status LogRecoveryScan::recoverLog(const QString& archivePath,
                                   const Vtl15::Vtl15ImgDirTreeLayout& specs)
{
    Vtl15::Vtl15CeimRawArchive raw(archivePath);
    if (!raw.isOpen())
        return Status::Status_IOError;
    const QString model = modelOf(raw, specs);
    const bool groups = Vtl15::hasRecordingFolders(model);
    struct Source
    {
        Vtl15CmtDateTimeRange days;
        int folder = 0;
    };
    QList<Source> sources;
    const int folders = groups ? kGroupCount : kPointCount;
    for (int i = 0; i < folders; ++i) {
        const QString folder = groups ? groupFolder(i) : QStringLiteral("POINT%1").arg(i + 1);
        // The quotes mark the folder name as literal text in the date format, so its letters are
        // not taken for date fields.
        const Vtl15CmtDateTimeRange days =
            raw.dateRange(QStringLiteral("'%1/'yyyyMMdd").arg(folder));
        // A zero begin or end means no usable days; such a folder is no source and gets no share
        // of the progress.
        if (days.begin().nanoseconds() != 0 && days.end().nanoseconds() != 0)
            sources.append({days, i});
    }
    LogRecoveryProgress progress(sources.size());
    QList<LogRecovery::RecordingRange> ranges;
    for (const Source& source : sources) {
        // Each group is scanned in its own folder; its lines name point 1.
        const Vtl15::Vtl15CmtDateTimeRangeSet recorded =
            scanRecordedRanges(raw, source.days, source.folder, specs, model, &progress);
        // LogFileImport reads list 0 for models with recording folders, so their ranges are
        // written as point 1. For the others folder index 2 becomes point 3.
        for (const Vtl15CmtDateTimeRange& range : recorded.ranges())
            ranges.append({range, groups ? 1 : source.folder + 1});
    }
    const int lastGroup = sources.isEmpty() ? -1 : sources.last().folder;
    // Without sources there are no ranges either, so a lastGroup of -1 never reaches groupFolder()
    // below.
    if (ranges.isEmpty())
        return Status::Status_ReadError;
    // Folders were visited in ascending order, so this is the highest group number that has days;
    // the lines of the groups go into that one entry.
    const QString logName = groups ? groupFolder(lastGroup) + QLatin1Char('/') + specs.logFileName()
                                   : specs.logFileName();
    return LogRecovery::writeEntry(archivePath, LogRecovery::recoveredEntryName(logName),
                                   LogRecovery::substituteLog(ranges));
}

} // namespace Vtl
