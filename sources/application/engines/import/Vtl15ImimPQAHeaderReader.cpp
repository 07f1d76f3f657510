#include "Vtl15ImimPQAHeaderReader.h"

#include "CommonRepresentationsAveraging.h"
#include "Vtl15CmtDayTimeStamp.h"

#include <QtCore/QtDebug>

namespace Vtl15 {

namespace {

constexpr quint32 kNotSet = 0xFFFFFFFFu;
// Starts at or below this lie more than 2^28 units before the base: taken as not set.
constexpr quint32 kEarliestStart = 7u << 28;
constexpr quint64 kStartBeforeEndNs = 5000;
constexpr quint16 kMagic = 0x4741; // "AG", little-endian

// The header's stored stamp relative to base; 0 when that lies before 1970.
Vtl15CmtDateTime fromBiased(Vtl15CmtDateTime base, quint32 raw)
{
    return Vtl15CmtDayTimeStamp(raw).dateTime(base);
}

} // namespace

void Vtl15ImimPQAHeaderReader::setHeader(const uchar* header, quint32 size)
{
    m_header = header;
    m_size = header ? size : 0;
}

bool Vtl15ImimPQAHeaderReader::testFollowedByMagic() const
{
    const int length = headerLength(-1);
    return length >= 0 && quint32(length) + 2 <= m_size && wordAt(quint32(length)) == kMagic;
}

quint8 Vtl15ImimPQAHeaderReader::version() const
{
    return byteAt(4);
}

quint8 Vtl15ImimPQAHeaderReader::flags() const
{
    return byteAt(5);
}

int Vtl15ImimPQAHeaderReader::headerLength(int defaultLength) const
{
    if (m_size < 4)
        return defaultLength;
    return wordAt(2);
}

bool Vtl15ImimPQAHeaderReader::hasListedLength(const QList<quint32>& lengths) const
{
    const int length = headerLength(-1);
    return length >= 0 && lengths.contains(quint32(length));
}

Vtl15ImimPQAHeaderReader::BlockFields
Vtl15ImimPQAHeaderReader::blockFields(Vtl15CmtDateTime base) const
{
    BlockFields fields;
    fields.range = timeRange(base);
    fields.averaging = averagingPeriod();
    fields.flags = flags();
    fields.hasAveragingCode = hasAveragingCode();
    fields.clockAveraging = isClockAveraging() && !isCode19() && !isCode20();
    return fields;
}

int Vtl15ImimPQAHeaderReader::listedLength(const QList<quint32>& lengths, int defaultLength) const
{
    if (!isValid() || !hasListedLength(lengths))
        return -1;
    return headerLength(defaultLength);
}

Vtl15CmtDateTimeRange Vtl15ImimPQAHeaderReader::biasedRange(Vtl15CmtDateTime base, quint32 start,
                                                            quint32 end)
{
    // An end not set is no time: read as one it would lie some 59.65 hours after the day's
    // midnight, and every later block of its averaging would then look as going back in time.
    // Without a range the block is refused as damaged.
    if (end == kNotSet)
        return Vtl15CmtDateTimeRange();
    const Vtl15CmtDateTime last = fromBiased(base, end);
    Vtl15CmtDateTime first;
    if (start <= kEarliestStart || start == kNotSet)
        first = last.nanoseconds() < kStartBeforeEndNs
            ? Vtl15CmtDateTime()
            : Vtl15CmtDateTime(last.nanoseconds() - kStartBeforeEndNs);
    else
        first = fromBiased(base, start);
    if (last < first) {
        qWarning() << " rFrom:" << first.toLogString() << ">"
                   << " rTo:" << last.toLogString();
        first = last;
    }
    return Vtl15CmtDateTimeRange(first, last);
}

quint8 Vtl15ImimPQAHeaderReader::commonAveraging(quint8 code)
{
    return CommonRepresentations::isAcceptedAveraging(code) ? code : 255;
}

bool Vtl15ImimPQAHeaderReader::startsWithMagic() const
{
    return m_size >= 2 && wordAt(0) == kMagic;
}

} // namespace Vtl15
