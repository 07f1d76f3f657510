#pragma once

#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QTime>

namespace Vtl15 {

class Vtl15CpcBillingZone;

// What a zone rate model needs of one billing zone, copied out of it: the part of the year (month
// and day of the first and the last date; a last date before the first wraps past New Year), the
// days of the week, the morning peak and, when switched on, the evening peak. A peak runs from
// its start to its end time of the day it starts on and wraps past midnight when the end is not
// after the start; a peak with an invalid time or equal bounds is empty. A small value type.
class Vtl15CmtfTariffZoneData
{
public:
    using RateType = Vtl15CetfTariffsSettings::TariffRateType;
    using Periods = QMap<RateType, QList<Vtl15CmtDateTimeRange>>;

    Vtl15CmtfTariffZoneData() = default;
    explicit Vtl15CmtfTariffZoneData(const Vtl15CpcBillingZone& zone);

    // The zone is in use (within the tariff's visible zone count).
    bool isUsed() const { return m_used; }
    // The annual tariff prices with every month, shown or not.
    void setUsed(bool used) { m_used = used; }
    // Whether the zone prices the given day (its part of the year and its days of the week).
    bool appliesOn(const QDate& day) const;

    // Appends the morning and evening peaks of every day the zone prices that reach into range,
    // in time order, to periods (morning peaks under the morning rate, evening peaks under the
    // evening rate). The time of the day outside the peaks is left to the off-peak rate.
    void appendPeriods(const Vtl15CmtDateTimeRange& range, Periods& periods) const;

private:
    QDate m_from;
    QDate m_to;
    QSet<Qt::DayOfWeek> m_days;
    QTime m_morningFrom;
    QTime m_morningTo;
    QTime m_eveningFrom;
    QTime m_eveningTo;
    bool m_evening = false;
    bool m_used = false;
};

} // namespace Vtl15
