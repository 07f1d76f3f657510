/*
 * Lets two date edits choose days within a single year, which is held in m_year and enforced as
 * the edits' allowed range. Dates passed in lose their own year, and dates read out carry m_year.
 * The two dates are independent: nothing here keeps the first from lying after the second.
 */
#include "Vtl15CwgDayAndMonthFromTo.h"

#include "Vtl15CegDateTimeFormater.h"

#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QDateEdit>

namespace Vtl15 {

namespace {

constexpr int kLastMonth = 12;
constexpr int kLastDayOfDecember = 31;

} // namespace

Vtl15CwgDayAndMonthFromTo::Vtl15CwgDayAndMonthFromTo(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
    , m_year(kDefaultYear)
{
    m_ui.setupUi(this);
    // A date edit does not take ownership of its calendar, so the frame is made the parent and
    // deletes both.
    m_calendarFrom = new QCalendarWidget(this);
    m_calendarTo = new QCalendarWidget(this);
    m_ui.date_from->setCalendarWidget(m_calendarFrom);
    m_ui.date_to->setCalendarWidget(m_calendarTo);
    connect(m_ui.date_from, &QDateEdit::dateChanged, this,
            &Vtl15CwgDayAndMonthFromTo::signalChanged);
    connect(m_ui.date_to, &QDateEdit::dateChanged, this, &Vtl15CwgDayAndMonthFromTo::signalChanged);
    applyYearRange();
    retranslateUi();
}

Vtl15CwgDayAndMonthFromTo::~Vtl15CwgDayAndMonthFromTo() = default;

void Vtl15CwgDayAndMonthFromTo::retranslateUi()
{
    m_ui.retranslateUi(this);
    const QString pattern =
        Vtl15CegDateTimeFormater::formatPattern(Vtl15CegDateTimeFormater::kPatternMonthDay);
    // Set after the form's texts, so that the formatter's pattern has the last word.
    m_ui.date_from->setDisplayFormat(pattern);
    m_ui.date_to->setDisplayFormat(pattern);
}

QDate Vtl15CwgDayAndMonthFromTo::dateFrom() const
{
    return m_ui.date_from->date();
}

QDate Vtl15CwgDayAndMonthFromTo::dateTo() const
{
    return m_ui.date_to->date();
}

void Vtl15CwgDayAndMonthFromTo::setDateFrom(const QDate& date)
{
    // An invalid day of the year is ignored by the date edit itself.
    m_ui.date_from->setDate(QDate(m_year, date.month(), date.day()));
}

void Vtl15CwgDayAndMonthFromTo::setDateTo(const QDate& date)
{
    m_ui.date_to->setDate(QDate(m_year, date.month(), date.day()));
}

void Vtl15CwgDayAndMonthFromTo::setYear(int year)
{
    if (year == m_year)
        return;
    m_year = year;
    applyYearRange();
    emit signalChanged();
}

void Vtl15CwgDayAndMonthFromTo::applyYearRange()
{
    // The range moves both dates; the change is announced once by the caller.
    m_ui.date_from->blockSignals(true);
    m_ui.date_to->blockSignals(true);
    const QDate first(m_year, 1, 1);
    const QDate last(m_year, kLastMonth, kLastDayOfDecember);
    // From 2000 to 2005, the new minimum lifts 15 June 2000 to 1 January 2005; from 2000 to 1995,
    // the new maximum lowers it to 31 December 1995. Both dates then fall on the same day, so an
    // owner who wants the old days must set them again.
    m_ui.date_from->setMinimumDate(first);
    m_ui.date_to->setMinimumDate(first);
    m_ui.date_from->setMaximumDate(last);
    m_ui.date_to->setMaximumDate(last);
    m_ui.date_from->blockSignals(false);
    m_ui.date_to->blockSignals(false);
}

} // namespace Vtl15
