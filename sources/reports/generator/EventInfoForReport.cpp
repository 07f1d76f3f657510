/*
 * Folds events one at a time into a running count, longest duration and value, readable after any
 * add.
 */
#include "EventInfoForReport.h"

#include "Vtl15CeoSingleEventFormater.h"

namespace Reports {
namespace {

constexpr quint64 kSecondNs = 1000000000ull;

} // namespace

void EventInfoForReport::setValue(float value)
{
    m_value = value;
}

void EventInfoForReport::add(const Vtl15::Vtl15CmstSingleEvent& event,
                             const Vtl15::Vtl15CmtDateTimeRange& range, qint64 formattingValue)
{
    Q_UNUSED(formattingValue)
    ++m_count;
    // The event is already counted here, so a count of 1 can stand beside a NaN value.
    if (!Vtl15::Vtl15CeoSingleEventFormater::liesWithin(event, range))
        return;
    const Vtl15::Vtl15CmtDateTimeSpan duration = event.duration();
    if (duration.nanoseconds() > m_longestDuration.nanoseconds())
        m_longestDuration = duration;
    // Virtual call: a derived accumulator's override decides whether this value replaces the
    // stored one.
    setValue(event.extremeValue());
}

double EventInfoForReport::maxDurationSeconds() const
{
    return static_cast<double>(m_longestDuration.nanoseconds()) / static_cast<double>(kSecondNs);
}

} // namespace Reports
