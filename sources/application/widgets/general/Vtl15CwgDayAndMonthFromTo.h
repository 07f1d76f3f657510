#pragma once

#include <QtCore/QDate>
#include <QtWidgets/QFrame>

class QCalendarWidget;
class QDateEdit;
class QLabel;

namespace Vtl15 {

// Two day-and-month editors, "From" and "To", confined to one calendar year (2000 unless set):
// the part of the year a billing zone covers. Either date changing, or the year, is announced by
// signalChanged. Its owner calls retranslateUi from its own retranslation. GUI thread.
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

    QDateEdit* fromEdit() const { return m_dateFrom; }
    QDateEdit* toEdit() const { return m_dateTo; }

signals:
    void signalChanged();

private:
    void setupForm();
    void applyYearRange();

    int m_year = kDefaultYear;
    QCalendarWidget* m_calendarFrom = nullptr;
    QCalendarWidget* m_calendarTo = nullptr;
    QLabel* m_labelFrom = nullptr;
    QLabel* m_labelTo = nullptr;
    QDateEdit* m_dateFrom = nullptr;
    QDateEdit* m_dateTo = nullptr;
};

} // namespace Vtl15
