#include "Vtl15CwgBillingZone.h"

#include "BillingZoneClock.h"
#include "FormWidgets.h"
#include "Vtl15CwgDayAndMonthFromTo.h"
#include "Vtl15CwgTimeFromTo.h"
#include "Vtl15CwgWeeksDays.h"
#include "Vtl15CwgrClock.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>

namespace Vtl15 {

namespace {

template <typename T>
T* panel(QWidget* parent, const char* name)
{
    auto* widget = makeNamed<T>(parent, name);
    widget->setFrameShape(QFrame::StyledPanel);
    widget->setFrameShadow(QFrame::Raised);
    return widget;
}

} // namespace

Vtl15CwgBillingZone::Vtl15CwgBillingZone(QWidget* parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwgBillingZone"));
    resize(685, 592);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = makeNamed<QGroupBox>(this, "groupBox");
    outer->addWidget(group, 0, 0);
    auto* grid = new QGridLayout(group);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(4);
    grid->setContentsMargins(2, 2, 2, 2);
    m_dayAndMonth = panel<Vtl15CwgDayAndMonthFromTo>(group, "dayAndMonthFromTo");
    grid->addWidget(m_dayAndMonth, 0, 0, 1, 3);
    m_weeksDays = panel<Vtl15CwgWeeksDays>(group, "weeksDays");
    grid->addWidget(m_weeksDays, 1, 0);
    m_clock = panel<Vtl15CwgrClock>(group, "clock");
    grid->addWidget(m_clock, 1, 1, 1, 2);
    auto* morning = panel<Vtl15CwgTimeFromTo>(group, "timeFromToMorning");
    grid->addWidget(morning, 2, 0);
    auto* line = makeNamed<QFrame>(group, "line");
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 2, 1);
    auto* evening = panel<Vtl15CwgTimeFromTo>(group, "timeFromToEvening");
    grid->addWidget(evening, 2, 2);

    setWidgets(morning, evening, group);
    morning->setKind(0);
    evening->setKind(1);
    connect(morning, &Vtl15CwgTimeFromTo::signalChanged, this, &Vtl15CwgBillingZone::slotChanged);
    connect(evening, &Vtl15CwgTimeFromTo::signalChanged, this, &Vtl15CwgBillingZone::slotChanged);
    connect(m_dayAndMonth, &Vtl15CwgDayAndMonthFromTo::signalChanged, this,
            &Vtl15CwgBillingZone::slotChanged);
    connect(m_weeksDays, &Vtl15CwgWeeksDays::signalChanged, this,
            &Vtl15CwgBillingZone::slotChanged);
}

QDate Vtl15CwgBillingZone::dateFrom() const
{
    return m_dayAndMonth->dateFrom();
}

void Vtl15CwgBillingZone::setDateFrom(const QDate& date)
{
    m_dayAndMonth->setDateFrom(date);
}

QDate Vtl15CwgBillingZone::dateTo() const
{
    return m_dayAndMonth->dateTo();
}

void Vtl15CwgBillingZone::setDateTo(const QDate& date)
{
    m_dayAndMonth->setDateTo(date);
}

int Vtl15CwgBillingZone::year() const
{
    return m_dayAndMonth->year();
}

void Vtl15CwgBillingZone::setYear(int year)
{
    m_dayAndMonth->setYear(year);
}

QSet<Qt::DayOfWeek> Vtl15CwgBillingZone::checkedDays() const
{
    return m_weeksDays->checkedDays();
}

void Vtl15CwgBillingZone::setCheckedDays(const QSet<Qt::DayOfWeek>& days)
{
    m_weeksDays->setCheckedDays(days);
}

void Vtl15CwgBillingZone::slotChanged()
{
    emit signalChanged();
}

void Vtl15CwgBillingZone::slotPaintClock()
{
    paintRangesOnClock(m_clock, m_morning, m_evening);
}

void Vtl15CwgBillingZone::retranslateUi()
{
    m_dayAndMonth->retranslateUi();
    m_weeksDays->retranslateDays();
    m_morning->retranslateUi();
    m_evening->retranslateUi();
    const QString format = zoneTimeFormat();
    m_morning->setDisplayFormat(format);
    m_evening->setDisplayFormat(format);
}

} // namespace Vtl15
