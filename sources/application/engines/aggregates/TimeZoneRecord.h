#pragma once

#include "Vtl15CmtDateTime.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// One record of the archive entry "tz": the time of an analyzer log line (8 bytes) and the UTC
// offset in minutes times 2 plus the daylight-saving flag (unsigned 16 bits), little-endian.
class TimeZoneRecord
{
public:
    static constexpr int kStoredBytes = 10;

    TimeZoneRecord() = default;
    TimeZoneRecord(Vtl15CmtDateTime dateTime, int offsetMinutes, bool daylightSaving);
    // From the 10 stored bytes; fewer bytes give the default record.
    static TimeZoneRecord fromStored(const QByteArray& bytes);
    // The first record of an entry's bytes, or the default record for an empty entry.
    static TimeZoneRecord firstOf(const QByteArray& entry);

    Vtl15CmtDateTime dateTime() const { return m_dateTime; }
    quint16 value() const { return m_value; }
    int offsetMinutes() const { return qint16(m_value) >> 1; }
    bool isDaylightSaving() const { return (m_value & 1) != 0; }
    QByteArray toStored() const;

private:
    Vtl15CmtDateTime m_dateTime;
    quint16 m_value = 0;
};

} // namespace Vtl15
