#pragma once

#include "Vtl15CetfBillingZoneBase.h"

#include <QtCore/QDate>
#include <QtCore/QSet>
#include <QtWidgets/QFrame>

namespace Vtl15 {

class Vtl15CwgDayAndMonthFromTo;
class Vtl15CwgWeeksDays;
class Vtl15CwgrClock;

// One billing zone of the multi-zone tariff: its part of the year, its week days, the morning
// range and the switchable evening range, and a clock that pictures the two ranges. Every change
// in one of its editors is announced once by signalChanged; the clock follows the ranges only
// when the owner calls slotPaintClock, after filling the zone. The owner calls retranslateUi.
// GUI thread.
class Vtl15CwgBillingZone : public QFrame, public Vtl15CetfBillingZoneBase
{
    Q_OBJECT

public:
    explicit Vtl15CwgBillingZone(QWidget* parent = nullptr);
    ~Vtl15CwgBillingZone() override = default;

    // Dates in the editor's year (see Vtl15CwgDayAndMonthFromTo).
    QDate dateFrom() const;
    void setDateFrom(const QDate& date);
    QDate dateTo() const;
    void setDateTo(const QDate& date);
    int year() const;
    void setYear(int year);
    QSet<Qt::DayOfWeek> checkedDays() const;
    void setCheckedDays(const QSet<Qt::DayOfWeek>& days);

    Vtl15CwgrClock* clock() const { return m_clock; }

    virtual void retranslateUi();

signals:
    void signalChanged();

public slots:
    void slotPaintClock();

private slots:
    void slotChanged();

private:
    Vtl15CwgDayAndMonthFromTo* m_dayAndMonth = nullptr;
    Vtl15CwgWeeksDays* m_weeksDays = nullptr;
    Vtl15CwgrClock* m_clock = nullptr;
};

} // namespace Vtl15
