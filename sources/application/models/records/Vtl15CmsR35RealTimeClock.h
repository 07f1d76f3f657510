#pragma once

#include "Vtl15CmsDateTime.h"
#include "Vtl15ImsR35.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

class QDebug;

namespace Vtl15 {

// The clock of an R35-family analyzer: its date-time (null when not set), the minutes between it
// and standard local time, whether daylight saving time is in force and whether the analyzer
// keeps no zone and daylight-saving setting at all.
class Vtl15CmsR35RealTimeClock : public Vtl15ImsR35
{
public:
    Vtl15CmsR35RealTimeClock() = default;
    Vtl15CmsR35RealTimeClock(const Vtl15CmsR35RealTimeClock&) = default;
    Vtl15CmsR35RealTimeClock& operator=(const Vtl15CmsR35RealTimeClock&) = default;
    ~Vtl15CmsR35RealTimeClock() override;

    const Vtl15CmsDateTime& dateTime() const { return m_dateTime; }
    void setDateTime(const Vtl15CmsDateTime& dateTime) { m_dateTime = dateTime; }
    qint16 timeZoneOffset() const { return m_timeZoneOffset; }
    void setTimeZoneOffset(qint16 minutes) { m_timeZoneOffset = minutes; }
    bool daylightSavingTime() const { return m_daylightSavingTime; }
    void setDaylightSavingTime(bool on) { m_daylightSavingTime = on; }
    bool ignoreZoneDst() const { return m_ignoreZoneDst; }
    void setIgnoreZoneDst(bool ignore) { m_ignoreZoneDst = ignore; }

    friend bool operator==(const Vtl15CmsR35RealTimeClock& a, const Vtl15CmsR35RealTimeClock& b)
    {
        return a.m_dateTime.nanoseconds() == b.m_dateTime.nanoseconds()
            && a.m_timeZoneOffset == b.m_timeZoneOffset
            && a.m_daylightSavingTime == b.m_daylightSavingTime
            && a.m_ignoreZoneDst == b.m_ignoreZoneDst;
    }
    friend bool operator!=(const Vtl15CmsR35RealTimeClock& a, const Vtl15CmsR35RealTimeClock& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsDateTime m_dateTime;
    qint16 m_timeZoneOffset = 0;
    bool m_daylightSavingTime = false;
    bool m_ignoreZoneDst = false;
};

QDebug operator<<(QDebug debug, const Vtl15CmsR35RealTimeClock& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR35RealTimeClock)
