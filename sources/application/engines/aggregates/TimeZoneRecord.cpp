/*
 * Converts a time and its zone value to and from ten bytes; fromStored and toStored must agree on
 * the layout, time at byte 0 and value at byte 8.
 */
#include "TimeZoneRecord.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

// An offset of -60 with daylight saving gives -119, kept as 65417; offsetMinutes() reads -119 >> 1
// = -60 and bit 0 returns the flag.
TimeZoneRecord::TimeZoneRecord(Vtl15CmtDateTime dateTime, int offsetMinutes, bool daylightSaving)
    : m_dateTime(dateTime)
    , m_value(quint16(offsetMinutes * 2 + (daylightSaving ? 1 : 0)))
{
}

TimeZoneRecord TimeZoneRecord::fromStored(const QByteArray& bytes)
{
    TimeZoneRecord record;
    if (bytes.size() < kStoredBytes)
        return record;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    record.m_dateTime = Vtl15CmtDateTime(qFromLittleEndian<quint64>(data));
    record.m_value = quint16(data[8] + 256 * data[9]);
    return record;
}

TimeZoneRecord TimeZoneRecord::firstOf(const QByteArray& entry)
{
    return fromStored(entry.left(kStoredBytes));
}

QByteArray TimeZoneRecord::toStored() const
{
    QByteArray bytes(kStoredBytes, '\0');
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian(m_dateTime.nanoseconds(), data);
    qToLittleEndian(m_value, data + 8);
    return bytes;
}

} // namespace Vtl15
