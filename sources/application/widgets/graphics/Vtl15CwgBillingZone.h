#pragma once

#include "Vtl15CetfBillingZoneBase.h"
#include "ui_Vtl15CwgBillingZone.h"

#include <QtCore/QDate>
#include <QtCore/QSet>
#include <QtWidgets/QFrame>

namespace Vtl15 {

// One billing zone of the multi-zone tariff: its part of the year, its week days, the morning
// range and the switchable evening range, and a clock that pictures the two ranges. Every change
// in one of its editors is announced once by signalChanged; the clock follows the ranges only
// when the owner calls slotPaintClock, after filling the zone. The owner calls retranslateUi.
// Its form is the Designer form Vtl15CwgBillingZone.ui. GUI thread.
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

    Vtl15CwgrClock* clock() const { return m_ui.clock; }

    virtual void retranslateUi();

signals:
    void signalChanged();

public slots:
    void slotPaintClock();

private slots:
    void slotChanged();

private:
    Ui_Vtl15CwgBillingZone m_ui{};
};

} // namespace Vtl15
