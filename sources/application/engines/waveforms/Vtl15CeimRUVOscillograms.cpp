/*
 * Pulls oscillogram records out of a raw byte stream and hands over one checked body at a time.
 * readRecord drives the work: it takes a head from the feeder, lets headIsGood judge it, takes the
 * body, passes it through checkBody and then inRange, and loops until a body survives or the
 * feeder stops. The end of the last accepted body and the run of heads without a signature carry
 * over from call to call. Records must therefore be read in stream order, and rewind clears both
 * before a second pass.
 */
#include "Vtl15CeimRUVOscillograms.h"

#include "ArchiveEntryNames.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimAnalyzerLogScanner.h"
#include "Vtl15CeimJoinRawDataFeederFactory.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15IeimRawDataFeeder.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <cmath>
#include <cstring>

namespace Vtl15 {

namespace {

// Tick value that marks a start or end as absent; checkBody refuses a body that holds it.
constexpr quint32 kNoTime = 0xFFFFFFFFu;
// Flag bit in body byte 0: a body without it is not compared with the clock jumps.
constexpr quint8 kTimeShiftTested = 0x08;
// Bytes of the body before the scale factors: flags, channel mask, period word, start, end.
constexpr quint32 kBodyHeadBytes = 12;
const char* const kExtension = "RUV";

// Fixes the byte order on the integer bits and then copies them into a float, so neither the
// alignment of the address nor the host's byte order matters.
float floatAt(const uchar* at)
{
    const quint32 bits = qFromLittleEndian<quint32>(at);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

Vtl15CeimRUVOscillograms::Vtl15CeimRUVOscillograms(Vtl15CmimArchiveImportContex* context,
                                                   quint8 analyzerType, quint8 nominalFrequency)
    : Vtl15CeimOscillograms(context ? context->destinationArchive() : nullptr, analyzerType,
                            nominalFrequency,
                            [context](const QString& text, quint64 bytes) {
                                // The parameter is captured, not m_context, because the base class
                                // is constructed before this class's members.
                                if (context)
                                    context->error(text, bytes);
                            })
    , m_context(context)
{
    if (!m_context)
        return;
    if (Vtl15CeaArchiverTRVAR20* archive = m_context->destinationArchive()) {
        if (archive->entryNames().contains(timeShiftEntryName()))
            m_timeShifts = Vtl15CeimAnalyzerLogScanner::timeShiftRanges(
                archive->readEntry(timeShiftEntryName()));
    }
    m_feeder = Vtl15CeimJoinRawDataFeederFactory(m_context).createFeeder(kExtension);
    if (m_feeder && !m_feeder->list().isEmpty())
        report(QStringLiteral("EMPTY_RUV"), 0);
}

Vtl15CeimRUVOscillograms::~Vtl15CeimRUVOscillograms() = default;

QString Vtl15CeimRUVOscillograms::reportText() const
{
    return QString::fromLatin1(kExtension);
}

quint64 Vtl15CeimRUVOscillograms::progressSize(Vtl15CmimArchiveImportContex* context)
{
    return context ? 2 * Vtl15CeimJoinRawDataFeederFactory(context).totalSize(kExtension) : 0;
}

Status Vtl15CeimRUVOscillograms::run()
{
    if (!m_feeder)
        return Status_ArgumentInvalid;
    return import(m_feeder->size());
}

void Vtl15CeimRUVOscillograms::rewind()
{
    m_feeder.reset();
    if (m_context)
        m_feeder = Vtl15CeimJoinRawDataFeederFactory(m_context).createFeeder(kExtension);
    // The second pass begins with the earliest records again, which end before the last end of the
    // first pass; checkBody would refuse them if it were kept.
    m_lastEnd = Vtl15CmtDateTime();
    // The second pass must take exactly the records of the first: heads without a signature
    // counted at the end of the first pass would refuse a damaged first record the first pass
    // took, and the store would find its passes disagreeing.
    m_unsignedHeads = 0;
}

// A signed head resets the count even if its format or length then fails. From a count of 0, two
// unsigned heads in a row still go on to the format and length test; from the third on they are
// refused outright until a signed head comes.
bool Vtl15CeimRUVOscillograms::headIsGood(const uchar* head)
{
    if (head[0] == 'W' && head[1] == 'A') {
        m_unsignedHeads = 0;
    } else {
        report(QStringLiteral("RUV WA header fix"), 1);
        if (++m_unsignedHeads > 2)
            return false;
    }
    // A length too short for the body's fixed fields is no head either.
    return head[4] == kFormat
        && qFromLittleEndian<quint16>(head + 2) >= kHeadBytes + kBodyHeadBytes;
}

Status Vtl15CeimRUVOscillograms::checkBody(const uchar* body, quint32 size)
{
    const quint8 mask = body[1];
    if (mask == 0 || qFromLittleEndian<quint16>(body + 2) == 0)
        return Status_Analysis_DataError;
    const int channels = qPopulationCount(mask);
    // Mask 0x0F means four scales, so the body needs at least 12 + 16 = 28 bytes; the loop below
    // relies on this to stay inside it.
    if (size < kBodyHeadBytes + 4 * quint32(channels))
        return Status_Analysis_DataError;
    for (int i = 0; i < channels; ++i) {
        const float scale = floatAt(body + kBodyHeadBytes + 4 * i);
        if (std::isnan(scale) || scale < 0)
            return Status_Analysis_DataError;
    }
    const quint32 startTick = qFromLittleEndian<quint32>(body + 4);
    const quint32 endTick = qFromLittleEndian<quint32>(body + 8);
    if (startTick == kNoTime || endTick == kNoTime)
        return Status_Analysis_DataError;
    const Vtl15CmtDateTime day = m_feeder->currentDay();
    const Vtl15CmtDateTime start = tickTime(day, startTick);
    const Vtl15CmtDateTime end = tickTime(day, endTick);
    if ((body[0] & kTimeShiftTested) && m_timeShifts.intersects(spanOf(start, end)))
        return Status_Analysis_DataGPSTimeSkip;
    if (!(start < end))
        return Status_Analysis_DataError;
    const quint64 length = end.nanoseconds() - start.nanoseconds();
    // Both limits are allowed, and so is an end equal to the last one.
    if (length < kShortestNs || length > kLongestNs || end < m_lastEnd)
        return Status_Analysis_DataError;
    // Moves on only after all tests, so a refused body cannot shift the bound for the next. A body
    // that inRange later drops has moved it too.
    m_lastEnd = end;
    return Status_Ok;
}

bool Vtl15CeimRUVOscillograms::inRange(const uchar* body) const
{
    const Vtl15CmtDateTimeRange range = m_context->range();
    // An import without a range takes the whole recording.
    if (range == Vtl15CmtDateTimeRange())
        return true;
    const Vtl15CmtDateTime day = m_feeder->currentDay();
    return range.intersects(spanOf(tickTime(day, qFromLittleEndian<quint32>(body + 4)),
                                   tickTime(day, qFromLittleEndian<quint32>(body + 8))));
}

Status Vtl15CeimRUVOscillograms::readRecord(QByteArray& data, Vtl15CmtDateTime& day)
{
    data.clear();
    if (!m_feeder)
        return Status_NoResources;
    quint64 skipped = 0;
    for (;;) {
        Status status = m_feeder->next(kHeadBytes);
        if (status != Status_Ok) {
            if (skipped > 0 && status != Status_EndOfFile)
                report(reportText(), skipped);
            return status;
        }
        const uchar* head = m_feeder->current();
        if (!head)
            return Status_OperationError;
        const quint32 length = qFromLittleEndian<quint16>(head + 2);
        if (!headIsGood(head)) {
            // The feeder stands 5 bytes on; going back 4 starts the next try one byte later, so a
            // head that begins inside the refused bytes is still found.
            m_feeder->stepBack(kHeadBytes - 1);
            ++skipped;
            continue;
        }
        // The stored length includes the head: 45 means a body of 40. headIsGood has ensured at
        // least 17, so the subtraction cannot wrap.
        const quint32 bodySize = length - kHeadBytes;
        status = m_feeder->next(bodySize);
        if (status != Status_Ok)
            return status;
        const uchar* body = m_feeder->current();
        if (!body)
            return Status_OperationError;
        status = checkBody(body, bodySize);
        if (status == Status_Analysis_DataError || status == Status_Analysis_DataGPSTimeSkip) {
            // The feeder is already past this body, so the search goes on behind it and the whole
            // length counts as lost.
            report(reportText(), length);
            continue;
        }
        if (status != Status_Ok)
            return status;
        if (!inRange(body))
            continue;
        if (skipped > 0)
            report(reportText(), skipped);
        // This constructor makes a deep copy, so the record does not depend on the feeder's
        // buffer.
        data = QByteArray(reinterpret_cast<const char*>(body), int(bodySize));
        day = m_feeder->currentDay();
        return Status_Ok;
    }
}

} // namespace Vtl15
