/*
 * Describes a tariff zone by year, dates, weekdays and a morning and an evening peak. Peaks are
 * compared as sets of half-hour slots, and the overlap rule applies only while the zone is
 * enabled: setTime() then refuses a clashing time, and setEnabled() resolves a clash that arose
 * while disabled. Setters signal changes, whereas assignment copies silently.
 */
#include "Vtl15CpcBillingZone.h"

#include <QtCore/QDebug>

#include <bitset>

namespace Vtl15 {

namespace {

using DaySlots = std::bitset<Vtl15CpcBillingZone::kSlotsPerDay>;

// Rounds down to the half hour: 13:45 gives 27, the same as 13:30, and 23:30 gives 47. The time
// must be valid, which periodSlots() checks first.
int slotOf(const QTime& time)
{
    return time.hour() * 2 + (time.minute() >= 30 ? 1 : 0);
}

// The half-hour slots from start up to (excluding) the slot of end, wrapping past midnight.
DaySlots periodSlots(const QTime& start, const QTime& end)
{
    DaySlots taken;
    if (!start.isValid() || !end.isValid())
        return taken;
    const int first = slotOf(start);
    const int last = slotOf(end);
    // From 22:00 to 02:00 this takes slots 44 to 47 and then 0 to 3. Equal start and end slots
    // give an empty period, not a whole day.
    for (int slot = first; slot != last; slot = (slot + 1) % Vtl15CpcBillingZone::kSlotsPerDay)
        taken.set(static_cast<size_t>(slot));
    return taken;
}

} // namespace

Vtl15CpcBillingZone::Vtl15CpcBillingZone(QObject* parent)
    : Vtl15CpcBillingZone(QDate::currentDate().year(), parent)
{
}

Vtl15CpcBillingZone::Vtl15CpcBillingZone(int year, QObject* parent)
    : Vtl15Ipg(parent)
    , m_year(year)
{
}

Vtl15CpcBillingZone::Vtl15CpcBillingZone(const Vtl15CpcBillingZone& other)
    : Vtl15Ipg(other)
    , m_year(other.m_year)
{
    *this = other;
}

Vtl15CpcBillingZone& Vtl15CpcBillingZone::operator=(const Vtl15CpcBillingZone& other)
{
    m_dateFrom = other.m_dateFrom;
    m_dateTo = other.m_dateTo;
    m_year = other.m_year;
    m_days = other.m_days;
    m_times = other.m_times;
    m_enabled = other.m_enabled;
    m_visible = other.m_visible;
    return *this;
}

QDate Vtl15CpcBillingZone::date(int type) const
{
    if (type == Vtl15CetfTariffsSettings::DateType_From)
        return m_dateFrom;
    if (type == Vtl15CetfTariffsSettings::DateType_To)
        return m_dateTo;
    return QDate();
}

void Vtl15CpcBillingZone::setDates(const QDate& from, const QDate& to)
{
    if (from == m_dateFrom && to == m_dateTo)
        return;
    // Equal dates pass as a one-day period. An inverted pair leaves the stored dates alone, yet
    // the signal still goes out, so a view showing the refused pair can return to the stored one.
    if (!(to < from)) {
        m_dateFrom = from;
        m_dateTo = to;
    }
    emit signalDataChanged();
}

void Vtl15CpcBillingZone::setYear(int year)
{
    if (year == m_year)
        return;
    m_year = year;
    emit signalDataChanged();
}

void Vtl15CpcBillingZone::setDays(const QSet<Qt::DayOfWeek>& days)
{
    QSet<Qt::DayOfWeek> valid;
    for (Qt::DayOfWeek day : days) {
        if (day >= Qt::Monday && day <= Qt::Sunday)
            valid.insert(day);
        else
            qWarning() << "Invalid day of week" << int(day);
    }
    // Compared after filtering, so a set that differs only by invalid days causes no signal.
    if (valid == m_days)
        return;
    m_days = valid;
    emit signalDataChanged();
}

bool Vtl15CpcBillingZone::isTimeType(int type)
{
    return type >= 0 && type < kTimeTypeCount;
}

QTime Vtl15CpcBillingZone::time(int type) const
{
    return isTimeType(type) ? m_times[static_cast<size_t>(type)] : QTime();
}

void Vtl15CpcBillingZone::setTime(int type, const QTime& time)
{
    if (!isTimeType(type)) {
        qWarning() << "Invalid time type" << type;
        return;
    }
    QTime& stored = m_times[static_cast<size_t>(type)];
    if (stored == time)
        return;
    const QTime old = stored;
    stored = time;
    // peaksOverlap() reads the stored times, so the new one is stored on trial and rolled back on
    // a clash. With a morning of 08:00 to 11:00 and an evening ending at 21:00, an evening start
    // of 10:30 is refused and 11:00 accepted. The signal follows either way.
    if (m_enabled && peaksOverlap())
        stored = old;
    emit signalDataChanged();
}

void Vtl15CpcBillingZone::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (m_enabled && peaksOverlap()) {
        // Giving the evening the same start and end empties it, which removes the overlap while
        // the morning peak stays unchanged.
        const QTime morningStart = m_times[Vtl15CetfTariffsSettings::TimeType_FromMorning];
        m_times[Vtl15CetfTariffsSettings::TimeType_FromEvening] = morningStart;
        m_times[Vtl15CetfTariffsSettings::TimeType_ToEvening] = morningStart;
    }
    emit signalDataChanged();
}

void Vtl15CpcBillingZone::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit signalDataChanged();
}

// The end slot is not part of a period, so peaks that merely touch do not overlap. A peak with an
// invalid time has no slots and never clashes.
bool Vtl15CpcBillingZone::peaksOverlap() const
{
    const DaySlots morning = periodSlots(m_times[Vtl15CetfTariffsSettings::TimeType_FromMorning],
                                         m_times[Vtl15CetfTariffsSettings::TimeType_ToMorning]);
    const DaySlots evening = periodSlots(m_times[Vtl15CetfTariffsSettings::TimeType_FromEvening],
                                         m_times[Vtl15CetfTariffsSettings::TimeType_ToEvening]);
    return (morning & evening).any();
}

} // namespace Vtl15
