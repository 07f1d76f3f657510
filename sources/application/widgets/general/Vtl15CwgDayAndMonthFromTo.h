#pragma once

#include "ui_Vtl15CwgDayAndMonthFromTo.h"

#include <QtCore/QDate>
#include <QtWidgets/QFrame>

class QCalendarWidget;

namespace Vtl15 {

// Two day-and-month editors, "From" and "To", confined to one calendar year (2000 unless set):
// the part of the year a billing zone covers. Either date changing, or the year, is announced by
// signalChanged. Its owner calls retranslateUi from its own retranslation. Its form is the
// Designer form Vtl15CwgDayAndMonthFromTo.ui. GUI thread.
class Vtl15CwgDayAndMonthFromTo : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kDefaultYear = 2000;

    explicit Vtl15CwgDayAndMonthFromTo(QWidget* parent = nullptr);
    ~Vtl15CwgDayAndMonthFromTo() override;

    QDate dateFrom() const;
    QDate dateTo() const;
    // The day and month of date in the editor's year; a day the year lacks (29 February) keeps
    // the old date.
    void setDateFrom(const QDate& date);
    void setDateTo(const QDate& date);

    int year() const { return m_year; }
    // A new year moves both dates into it as a date edit clamps (to 1 January of a later year,
    // to 31 December of an earlier one) and is announced once.
    void setYear(int year);

    virtual void retranslateUi();

    QDateEdit* fromEdit() const { return m_ui.date_from; }
    QDateEdit* toEdit() const { return m_ui.date_to; }

signals:
    void signalChanged();

private:
    void applyYearRange();

    Ui_Vtl15CwgDayAndMonthFromTo m_ui{};
    int m_year = kDefaultYear;
    QCalendarWidget* m_calendarFrom = nullptr;
    QCalendarWidget* m_calendarTo = nullptr;
};

} // namespace Vtl15
