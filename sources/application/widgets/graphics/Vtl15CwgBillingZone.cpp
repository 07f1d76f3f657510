/*
 * Gathers the change signals of a zone's editors into one signal and forwards dates, year and week
 * days to the child widgets that hold them, with no copy kept here. The two time ranges are
 * reached through the base's m_morning and m_evening, so setWidgets has to come before
 * slotPaintClock and retranslateUi.
 */
#include "Vtl15CwgBillingZone.h"

#include "BillingZoneClock.h"

namespace Vtl15 {

Vtl15CwgBillingZone::Vtl15CwgBillingZone(QWidget* parent)
    : QFrame(parent)
{
    // The pointers in m_ui are null until setupUi has created the widgets, so the rest of the
    // constructor depends on it.
    m_ui.setupUi(this);
    Vtl15CwgTimeFromTo* morning = m_ui.timeFromToMorning;
    Vtl15CwgTimeFromTo* evening = m_ui.timeFromToEvening;
    setWidgets(morning, evening, m_ui.groupBox);
    morning->setKind(0);
    evening->setKind(1);
    // Connected after setKind, so nothing that setKind sets off is announced as a change.
    connect(morning, &Vtl15CwgTimeFromTo::signalChanged, this, &Vtl15CwgBillingZone::slotChanged);
    connect(evening, &Vtl15CwgTimeFromTo::signalChanged, this, &Vtl15CwgBillingZone::slotChanged);
    connect(m_ui.dayAndMonthFromTo, &Vtl15CwgDayAndMonthFromTo::signalChanged, this,
            &Vtl15CwgBillingZone::slotChanged);
    connect(m_ui.weeksDays, &Vtl15CwgWeeksDays::signalChanged, this,
            &Vtl15CwgBillingZone::slotChanged);
}

QDate Vtl15CwgBillingZone::dateFrom() const
{
    return m_ui.dayAndMonthFromTo->dateFrom();
}

void Vtl15CwgBillingZone::setDateFrom(const QDate& date)
{
    m_ui.dayAndMonthFromTo->setDateFrom(date);
}

QDate Vtl15CwgBillingZone::dateTo() const
{
    return m_ui.dayAndMonthFromTo->dateTo();
}

void Vtl15CwgBillingZone::setDateTo(const QDate& date)
{
    m_ui.dayAndMonthFromTo->setDateTo(date);
}

int Vtl15CwgBillingZone::year() const
{
    return m_ui.dayAndMonthFromTo->year();
}

void Vtl15CwgBillingZone::setYear(int year)
{
    m_ui.dayAndMonthFromTo->setYear(year);
}

QSet<Qt::DayOfWeek> Vtl15CwgBillingZone::checkedDays() const
{
    return m_ui.weeksDays->checkedDays();
}

void Vtl15CwgBillingZone::setCheckedDays(const QSet<Qt::DayOfWeek>& days)
{
    m_ui.weeksDays->setCheckedDays(days);
}

void Vtl15CwgBillingZone::slotChanged()
{
    emit signalChanged();
}

void Vtl15CwgBillingZone::slotPaintClock()
{
    paintRangesOnClock(m_ui.clock, m_morning, m_evening);
}

void Vtl15CwgBillingZone::retranslateUi()
{
    m_ui.dayAndMonthFromTo->retranslateUi();
    m_ui.weeksDays->retranslateDays();
    m_morning->retranslateUi();
    m_evening->retranslateUi();
    // Fetched anew at each call and given to both ranges, so that morning and evening show their
    // times alike.
    const QString format = zoneTimeFormat();
    m_morning->setDisplayFormat(format);
    m_evening->setDisplayFormat(format);
}

} // namespace Vtl15
