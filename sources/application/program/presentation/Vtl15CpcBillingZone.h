#pragma once

#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15Ipg.h"

#include <QtCore/QDate>
#include <QtCore/QSet>
#include <QtCore/QTime>

#include <array>

namespace Vtl15 {

// One billing zone of a tariff: its period of the year (first and last day) and the year they
// belong to, the days of the week it applies to, the morning peak and, when switched on, the
// evening peak (four times by time type), and whether the zone is in use. Every stored change
// emits signalDataChanged().
class Vtl15CpcBillingZone : public Vtl15Ipg
{
    Q_OBJECT

public:
    using DateType = Vtl15CetfTariffsSettings::DateType;
    using TimeType = Vtl15CetfTariffsSettings::TimeType;

    // Half-hour slots of a day, in which the peaks of a zone must not overlap.
    static constexpr int kSlotsPerDay = 48;
    static constexpr int kTimeTypeCount = 4;

    // An empty zone: no dates, no days, no times, evening peak off, in use, the current year.
    explicit Vtl15CpcBillingZone(QObject* parent = nullptr);
    // A zone of the given year instead of the current one: a tariff makes its zones together
    // and reads the clock once for them.
    explicit Vtl15CpcBillingZone(int year, QObject* parent = nullptr);
    Vtl15CpcBillingZone(const Vtl15CpcBillingZone& other);
    ~Vtl15CpcBillingZone() override = default;

    // Copies the zone data and the year without a signal.
    Vtl15CpcBillingZone& operator=(const Vtl15CpcBillingZone& other);

    const QDate& dateFrom() const { return m_dateFrom; }
    const QDate& dateTo() const { return m_dateTo; }
    // By date type (DateType_From, DateType_To); another type gives a null date.
    QDate date(int type) const;
    // Nothing when both equal the stored dates. Otherwise both are stored when the last is not
    // before the first (else both are kept), and signalDataChanged() is emitted either way, so
    // that editors show what is stored.
    void setDates(const QDate& from, const QDate& to);

    int year() const { return m_year; }
    void setYear(int year);

    const QSet<Qt::DayOfWeek>& days() const { return m_days; }
    // Days outside Monday (1) to Sunday (7) are dropped with a warning.
    void setDays(const QSet<Qt::DayOfWeek>& days);

    // By time type 0 to 3; an invalid time when none is stored (or for another type).
    QTime time(int type) const;
    QTime zoneOf(int type) const { return time(type); }
    // Nothing when equal. Otherwise stores the time; while the evening peak is on, the old time
    // is put back when the morning and evening peaks would then share a half-hour slot. Emits
    // signalDataChanged() in both cases. Another type logs "Invalid time type".
    void setTime(int type, const QTime& time);

    // The evening peak is switched on.
    bool isEnabled() const { return m_enabled; }
    // Nothing when equal. Otherwise stores the flag; when the peaks then share a half-hour slot,
    // both evening times become the morning start (an empty evening peak). signalDataChanged().
    virtual void setEnabled(bool enabled);

    // The zone is in use (shown and checked by its tariff).
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible);

    // Whether the morning and the evening peak share a half-hour slot of the day (slot = hour x 2,
    // plus 1 from minute 30; the end slot excluded; a peak may wrap past midnight; a peak with an
    // invalid time or equal bounds is empty).
    bool peaksOverlap() const;

private:
    static bool isTimeType(int type);

    QDate m_dateFrom;
    QDate m_dateTo;
    int m_year;
    QSet<Qt::DayOfWeek> m_days;
    std::array<QTime, kTimeTypeCount> m_times;
    bool m_enabled = false;
    bool m_visible = true;
};

} // namespace Vtl15
