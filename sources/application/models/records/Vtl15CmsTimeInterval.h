#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>

class QDebug;

namespace OqtCommunication {
class ScheduleDateTime;
}

namespace Vtl15 {

// A recording interval: a start and a stop moment, each with a flag that says whether that
// boundary applies.
class Vtl15CmsTimeInterval : public Vtl15Ims
{
public:
    // Start and stop are the current local wall-clock time; both boundaries are off.
    Vtl15CmsTimeInterval();
    Vtl15CmsTimeInterval(const Vtl15CmtDateTime& start, const Vtl15CmtDateTime& stop,
                         bool startEnabled = false, bool stopEnabled = false);
    // From the start and stop time stamps of a recording configuration frame: a boundary applies
    // when bit 15 of its year word is clear; its moment is built from the low 15 bits of the year
    // and the other fields (the null date-time when they form no valid date and time).
    Vtl15CmsTimeInterval(const OqtCommunication::ScheduleDateTime& start,
                         const OqtCommunication::ScheduleDateTime& stop);
    Vtl15CmsTimeInterval(const Vtl15CmsTimeInterval&) = default;
    Vtl15CmsTimeInterval& operator=(const Vtl15CmsTimeInterval&) = default;
    ~Vtl15CmsTimeInterval() override = default;

    Vtl15CmtDateTime start() const { return m_start; }
    void setStart(const Vtl15CmtDateTime& start) { m_start = start; }
    Vtl15CmtDateTime stop() const { return m_stop; }
    void setStop(const Vtl15CmtDateTime& stop) { m_stop = stop; }
    bool startEnabled() const { return m_startEnabled; }
    void setStartEnabled(bool enabled) { m_startEnabled = enabled; }
    bool stopEnabled() const { return m_stopEnabled; }
    void setStopEnabled(bool enabled) { m_stopEnabled = enabled; }

    friend bool operator==(const Vtl15CmsTimeInterval& a, const Vtl15CmsTimeInterval& b)
    {
        return a.m_start == b.m_start && a.m_stop == b.m_stop
            && a.m_startEnabled == b.m_startEnabled && a.m_stopEnabled == b.m_stopEnabled;
    }
    friend bool operator!=(const Vtl15CmsTimeInterval& a, const Vtl15CmsTimeInterval& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmtDateTime m_start;
    Vtl15CmtDateTime m_stop;
    bool m_startEnabled = false;
    bool m_stopEnabled = false;
};

// "startEnabled start stopEnabled stop", e.g. "true t(2024.05.17 12:30:00.000000000) false t(...)".
QDebug operator<<(QDebug debug, const Vtl15CmsTimeInterval& interval);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsTimeInterval)
