/*
 * Turns the yearly rule of a billing zone into concrete peaks on the time axis. appendPeriods()
 * walks the days of a range, asks appliesOn() whether the zone prices each one, and has peakOf()
 * place the morning and evening times on that day. Nothing is cached, so each call works from the
 * copied zone settings alone.
 */
#include "Vtl15CmtfTariffZoneData.h"

#include "Vtl15CpcBillingZone.h"

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

constexpr quint64 kNsPerMs = 1000000ull;
constexpr qint64 kMsPerDay = 86400000ll;

// Month and day as one ordered number (January 1st is 101).
int monthDay(const QDate& date)
{
    return date.month() * 100 + date.day();
}

// The peak of the day as a range; false when it is empty.
bool peakOf(const QDate& day, const QTime& from, const QTime& to, Vtl15CmtDateTimeRange& peak)
{
    if (!from.isValid() || !to.isValid() || from == to)
        return false;
    const Vtl15CmtDateTime midnight = Vtl15CmtDateTime::fromQDate(day);
    if (!midnight.isValid())
        return false;
    const qint64 fromMs = from.msecsSinceStartOfDay();
    // An end before the start belongs to the next day: 22:00 to 06:00 gives 79200000 and 21600000
    // + 86400000 = 108000000 ms, a peak of 8 hours.
    const qint64 toMs = to.msecsSinceStartOfDay() + (to < from ? kMsPerDay : 0);
    peak =
        Vtl15CmtDateTimeRange(Vtl15CmtDateTime(midnight.nanoseconds() + quint64(fromMs) * kNsPerMs),
                              Vtl15CmtDateTime(midnight.nanoseconds() + quint64(toMs) * kNsPerMs));
    return true;
}

} // namespace

// The zone's enabled flag switches just the evening peak, while its visible flag decides whether
// the zone is in use.
Vtl15CmtfTariffZoneData::Vtl15CmtfTariffZoneData(const Vtl15CpcBillingZone& zone)
    : m_from(zone.dateFrom())
    , m_to(zone.dateTo())
    , m_days(zone.days())
    , m_morningFrom(zone.time(Settings::TimeType_FromMorning))
    , m_morningTo(zone.time(Settings::TimeType_ToMorning))
    , m_eveningFrom(zone.time(Settings::TimeType_FromEvening))
    , m_eveningTo(zone.time(Settings::TimeType_ToEvening))
    , m_evening(zone.isEnabled())
    , m_used(zone.isVisible())
{
}

bool Vtl15CmtfTariffZoneData::appliesOn(const QDate& day) const
{
    if (!day.isValid() || !m_from.isValid() || !m_to.isValid())
        return false;
    // An empty set of weekdays means that the zone prices no day.
    if (!m_days.contains(static_cast<Qt::DayOfWeek>(day.dayOfWeek())))
        return false;
    // The year is dropped, so the same part of every year matches.
    const int first = monthDay(m_from);
    const int last = monthDay(m_to);
    const int current = monthDay(day);
    if (first <= last)
        return first <= current && current <= last;
    // The span wraps past New Year. From November 1st (1101) to March 31st (331), January 15th
    // (115) matches as it is not above 331, while June 10th (610) fails both tests.
    return current >= first || current <= last;
}

void Vtl15CmtfTariffZoneData::appendPeriods(const Vtl15CmtDateTimeRange& range,
                                            Periods& periods) const
{
    if (!range.begin().isValid())
        return;
    // A peak that wraps past midnight reaches from the day before into the range.
    const QDate last = range.end().date();
    for (QDate day = range.begin().date().addDays(-1); day.isValid() && day <= last;
         day = day.addDays(1)) {
        // The day a peak starts on decides: a Friday peak from 22:00 to 06:00 runs into Saturday
        // even if Saturday is not among the zone's days.
        if (!appliesOn(day))
            continue;
        Vtl15CmtDateTimeRange peak;
        // peakOf() must come first, as it fills the peak that the next tests compare. A peak that
        // merely touches a bound of the range is left out; one that overlaps it is appended whole,
        // not clipped.
        if (peakOf(day, m_morningFrom, m_morningTo, peak) && peak.end() > range.begin()
            && peak.begin() < range.end())
            periods[Settings::TariffRateType_Morning].append(peak);
        if (m_evening && peakOf(day, m_eveningFrom, m_eveningTo, peak) && peak.end() > range.begin()
            && peak.begin() < range.end())
            periods[Settings::TariffRateType_Evening].append(peak);
    }
}

} // namespace Vtl15
