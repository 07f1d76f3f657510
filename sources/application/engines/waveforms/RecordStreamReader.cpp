/*
 * Cuts an analyzer's joined raw files into records and hands the good ones out one at a time.
 * readRecord takes a head from the feeder, lets checkHead judge it, and then moves on by one byte,
 * drops the record or reads its body. The layout says where the fields lie, so the same code
 * serves several kinds of record. The feeder and the end of the last good record are shared state
 * that rewind resets together; forEach calls readRecord until the data end.
 */
#include "RecordStreamReader.h"

#include "ArchiveEntryNames.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimAnalyzerLogScanner.h"
#include "Vtl15CeimJoinRawDataFeederFactory.h"
#include "Vtl15CeimOscillograms.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15IeimRawDataFeeder.h"

#include <QtCore/QtEndian>

#include <cmath>
#include <cstring>

namespace Vtl15 {

namespace {

// Marks a missing time; endTickOf also returns it when no end can be worked out.
constexpr quint32 kNoTime = 0xFFFFFFFFu;
constexpr quint8 kTimeShiftTested = 0x08;
constexpr quint32 kShortestTicks = 410;
constexpr quint32 kLongestTicks = 9600;
constexpr quint64 kTicksPerSecond = 10000;
// Samples per second of the transients' rate codes 0 to 4.
constexpr quint64 kRates[] = {10000000, 5000000, 1000000, 500000, 100000};

bool factorIsValid(const uchar* head, int at)
{
    if (at < 0)
        return true;
    const quint32 bits = qFromLittleEndian<quint32>(head + at);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    // A NaN or a value below zero fails; zero, negative zero and positive infinity pass.
    return !std::isnan(value) && value >= 0;
}

} // namespace

RecordStreamReader::RecordStreamReader(Vtl15CmimArchiveImportContex* context,
                                       const RecordStreamLayout& layout)
    : m_context(context)
    , m_layout(layout)
{
    if (!m_context)
        return;
    // Without the entry the set stays empty, and no flagged record is dropped as lying in a clock
    // jump.
    if (Vtl15CeaArchiverTRVAR20* archive = m_context->destinationArchive()) {
        if (archive->entryNames().contains(timeShiftEntryName()))
            m_timeShifts = Vtl15CeimAnalyzerLogScanner::timeShiftRanges(
                archive->readEntry(timeShiftEntryName()));
    }
    rewind();
    // Done here and not in rewind, so a second pass does not repeat the report.
    if (m_feeder && m_layout.reportsEmptyFiles && !m_feeder->list().isEmpty())
        report(QStringLiteral("EMPTY_") + QLatin1String(m_layout.extension), 0);
}

RecordStreamReader::~RecordStreamReader() = default;

void RecordStreamReader::report(const QString& text, quint64 bytes) const
{
    if (m_context)
        m_context->error(text, bytes);
}

quint64 RecordStreamReader::totalSize() const
{
    return m_feeder ? m_feeder->size() : 0;
}

void RecordStreamReader::rewind()
{
    m_feeder.reset();
    if (m_context)
        m_feeder = Vtl15CeimJoinRawDataFeederFactory(m_context).createFeeder(
            QLatin1String(m_layout.extension));
    // The next pass begins with the early records again; against the old value the order check
    // would refuse them.
    m_lastEnd = Vtl15CmtDateTime();
}

bool RecordStreamReader::transientEndTick(quint32 startTick, quint8 rateCode, quint16 samples,
                                          quint32& endTick)
{
    if (rateCode >= sizeof kRates / sizeof kRates[0])
        return false;
    // The fraction of a tick is dropped: 2000 samples at code 4 give 2000 * 10000 / 100000 = 200
    // ticks, while 999 samples at code 0 give 0.
    endTick = quint32(startTick + quint64(samples) * kTicksPerSecond / kRates[rateCode]);
    return true;
}

quint32 RecordStreamReader::lengthOf(const uchar* head) const
{
    // The length stands right after the two signature bytes and covers head and body together.
    return m_layout.lengthBytes == 4 ? qFromLittleEndian<quint32>(head + 2)
                                     : qFromLittleEndian<quint16>(head + 2);
}

quint32 RecordStreamReader::endTickOf(const uchar* head) const
{
    if (m_layout.endAt >= 0)
        return qFromLittleEndian<quint32>(head + m_layout.endAt);
    // Stays kNoTime for an unknown rate code, which checkHead refuses. A layout without endAt must
    // set rateCodeAt and samplesAt, because -1 would read in front of the head.
    quint32 end = kNoTime;
    transientEndTick(qFromLittleEndian<quint32>(head + m_layout.startAt), head[m_layout.rateCodeAt],
                     qFromLittleEndian<quint16>(head + m_layout.samplesAt), end);
    return end;
}

Status RecordStreamReader::checkHead(const uchar* head, quint32 length)
{
    const quint8 type = head[m_layout.typeAt];
    if (head[0] != quint8(m_layout.signature[0]) || head[1] != quint8(m_layout.signature[1])
        || length < quint32(m_layout.headBytes) || type < m_layout.lowestType
        || type > m_layout.highestType || !factorIsValid(head, m_layout.firstFactorAt)
        || !factorIsValid(head, m_layout.secondFactorAt)
        || (m_layout.nonZeroByteAt >= 0 && head[m_layout.nonZeroByteAt] == 0)
        || (m_layout.nonZeroWordAt >= 0
            && qFromLittleEndian<quint16>(head + m_layout.nonZeroWordAt) == 0)
        || (m_layout.belowFourAt >= 0 && head[m_layout.belowFourAt] >= 4)
        || (m_layout.rateCodeAt >= 0
            && head[m_layout.rateCodeAt] >= sizeof kRates / sizeof kRates[0]))
        return Status_Analysis_DataError;
    const quint32 startTick = qFromLittleEndian<quint32>(head + m_layout.startAt);
    const quint32 endTick = endTickOf(head);
    if (startTick == kNoTime || endTick == kNoTime)
        return Status_Analysis_DataError;
    const Vtl15CmtDateTime day = m_feeder->currentDay();
    const Vtl15CmtDateTime end = Vtl15CeimOscillograms::tickTime(day, endTick);
    // Tested before start and end are compared: a flagged record may run backwards across a jump,
    // and spanOf then reduces it to its end instant.
    if ((head[m_layout.flagsAt] & kTimeShiftTested)
        && m_timeShifts.intersects(
            Vtl15CeimOscillograms::spanOf(Vtl15CeimOscillograms::tickTime(day, startTick), end)))
        return Status_Analysis_DataGPSTimeSkip;
    if (startTick >= endTick)
        return Status_Analysis_DataError;
    // Start is below end by now, so the unsigned difference cannot wrap.
    if (m_layout.limitsLength
        && (endTick - startTick < kShortestTicks || endTick - startTick > kLongestTicks))
        return Status_Analysis_DataError;
    if (m_layout.checksOrder) {
        // Equal ends pass. The remembered end moves only after all other checks, so a refused head
        // does not shift it.
        if (end < m_lastEnd)
            return Status_Analysis_DataError;
        m_lastEnd = end;
    }
    return Status_Ok;
}

bool RecordStreamReader::inRange(const uchar* head) const
{
    const Vtl15CmtDateTimeRange range = m_context->range();
    // An import without a range takes the whole recording.
    if (range == Vtl15CmtDateTimeRange())
        return true;
    const Vtl15CmtDateTime day = m_feeder->currentDay();
    return range.intersects(Vtl15CeimOscillograms::spanOf(
        Vtl15CeimOscillograms::tickTime(day, qFromLittleEndian<quint32>(head + m_layout.startAt)),
        Vtl15CeimOscillograms::tickTime(day, endTickOf(head))));
}

Status RecordStreamReader::readRecord(Record& record)
{
    record = Record();
    if (!m_feeder)
        return Status_NoResources;
    const QString text = QLatin1String(m_layout.extension);
    const quint32 headBytes = quint32(m_layout.headBytes);
    quint64 skipped = 0;
    for (;;) {
        Status status = m_feeder->next(headBytes);
        if (status != Status_Ok) {
            if (skipped > 0)
                report(text, skipped);
            return status;
        }
        const uchar* current = m_feeder->current();
        if (!current)
            return Status_OperationError;
        // The feeder's bytes are valid only until its next read.
        const QByteArray head(reinterpret_cast<const char*>(current), int(headBytes));
        const uchar* h = reinterpret_cast<const uchar*>(head.constData());
        const quint32 length = lengthOf(h);
        status = checkHead(h, length);
        if (status == Status_Analysis_DataError) {
            // Going back headBytes - 1 moves the search on by a single byte: with a 20-byte head,
            // 20 forward and 19 back.
            m_feeder->stepBack(headBytes - 1);
            ++skipped;
            continue;
        }
        // Cannot wrap, because checkHead refuses a length below headBytes.
        const quint32 bodyBytes = length - headBytes;
        if (status == Status_Analysis_DataGPSTimeSkip) {
            // The body is read although it is dropped; otherwise the search for the next head
            // would start inside it.
            if (bodyBytes > 0) {
                const Status read = m_feeder->next(bodyBytes);
                if (read != Status_Ok)
                    return read;
            }
            report(text, length);
            continue;
        }
        if (status != Status_Ok)
            return status;
        // Range and day are taken while the feeder stands at the head, before the body read moves
        // it on.
        const bool wanted = inRange(h);
        const Vtl15CmtDateTime day = m_feeder->currentDay();
        QByteArray body;
        if (bodyBytes > 0) {
            status = m_feeder->next(bodyBytes);
            if (status != Status_Ok)
                return status;
            if (!m_feeder->current())
                return Status_OperationError;
            body = QByteArray(reinterpret_cast<const char*>(m_feeder->current()), int(bodyBytes));
        }
        // Decided only after the body is consumed, so the next read begins behind this record. The
        // skipped count is kept for the next record handed out.
        if (!wanted)
            continue;
        if (skipped > 0)
            report(text, skipped);
        record.data = head.mid(m_layout.keptFrom) + body;
        record.day = day;
        record.type = h[m_layout.typeAt];
        return Status_Ok;
    }
}

Status RecordStreamReader::skipRefused(Status added, const Record& record) const
{
    if (added != Status_ArgumentInvalid)
        return added;
    // Adds the dropped head bytes back: a 20-byte head kept from 6 and a 100-byte body give 114
    // bytes of data, and 120 are reported.
    report(QLatin1String(m_layout.extension), quint64(record.data.size() + m_layout.keptFrom));
    return Status_Ok;
}

Status RecordStreamReader::forEach(const std::function<Status(const Record&)>& visit)
{
    Record record;
    for (;;) {
        const Status read = readRecord(record);
        if (read == Status_EndOfFile)
            return Status_Ok;
        if (read != Status_Ok)
            return read;
        // The next read overwrites the record, so a visitor that wants to keep it must copy it.
        const Status visited = visit(record);
        if (visited != Status_Ok)
            return visited;
    }
}

} // namespace Vtl15
