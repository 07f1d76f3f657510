#include "Vtl15CmsTimeInterval.h"

#include "ScheduleDateTime.h"

#include <QtCore/QDateTime>
#include <QtCore/QDebug>

#include <limits>

namespace Vtl15 {

namespace {

Vtl15CmtDateTime momentOf(const OqtCommunication::ScheduleDateTime& stamp)
{
    Vtl15CmtDateTime moment;
    moment.setDateTime(stamp.year(), stamp.month, stamp.day, stamp.hour, stamp.minute,
                       stamp.second);
    return moment;
}

// The local time now, as QDateTime::currentDateTime gives it. A settings document builds a few
// thousand intervals at once and each conversion to local time asks for the time zone again, so
// the moment of the current millisecond is converted once per thread.
Vtl15CmtDateTime currentMoment()
{
    thread_local qint64 convertedMs = std::numeric_limits<qint64>::min();
    thread_local Vtl15CmtDateTime converted;
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    if (nowMs != convertedMs) {
        converted =
            Vtl15CmtDateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(nowMs, Qt::LocalTime));
        convertedMs = nowMs;
    }
    return converted;
}

} // namespace

Vtl15CmsTimeInterval::Vtl15CmsTimeInterval()
    : m_start(currentMoment())
    , m_stop(m_start)
{
}

Vtl15CmsTimeInterval::Vtl15CmsTimeInterval(const Vtl15CmtDateTime& start,
                                           const Vtl15CmtDateTime& stop, bool startEnabled,
                                           bool stopEnabled)
    : m_start(start)
    , m_stop(stop)
    , m_startEnabled(startEnabled)
    , m_stopEnabled(stopEnabled)
{
}

Vtl15CmsTimeInterval::Vtl15CmsTimeInterval(const OqtCommunication::ScheduleDateTime& start,
                                           const OqtCommunication::ScheduleDateTime& stop)
    : m_start(momentOf(start))
    , m_stop(momentOf(stop))
    , m_startEnabled(start.isFlagClear())
    , m_stopEnabled(stop.isFlagClear())
{
}

QDebug operator<<(QDebug debug, const Vtl15CmsTimeInterval& interval)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << (interval.startEnabled() ? "true" : "false") << ' '
                    << interval.start().toLogString().toLatin1().constData() << ' '
                    << (interval.stopEnabled() ? "true" : "false") << ' '
                    << interval.stop().toLogString().toLatin1().constData();
    return debug;
}

} // namespace Vtl15
