#pragma once

#include "Vtl15CmgMap.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl15 {

// Scope of the tariff enumerations (kinds, rates, zones, dates and times of a billing zone) and
// their fixed lists. The values are stored in tariff files and never change; the file names of the
// values come from the name tables below.
class Vtl15CetfTariffsSettings
{
public:
    enum TariffType {
        TariffType_SingleZone = 0,
        TariffType_MultiZone = 1,
        TariffType_Annual = 2
    };

    enum TariffRateType {
        TariffRateType_Morning = 0,
        TariffRateType_Evening = 1,
        TariffRateType_OffPeak = 2,
        TariffRateType_AllDay = 3
    };

    enum ZoneType {
        ZoneType_Month1 = 0,
        ZoneType_Month2 = 1,
        ZoneType_Month3 = 2,
        ZoneType_Month4 = 3,
        ZoneType_Month5 = 4,
        ZoneType_Month6 = 5,
        ZoneType_Month7 = 6,
        ZoneType_Month8 = 7,
        ZoneType_Month9 = 8,
        ZoneType_Month10 = 9,
        ZoneType_Month11 = 10,
        ZoneType_Month12 = 11,
        ZoneType_Multi1 = 12,
        ZoneType_Multi2 = 13,
        ZoneType_Multi3 = 14,
        ZoneType_Single = 15
    };

    enum DateType {
        DateType_From = 0,
        DateType_To = 1
    };

    // int underneath: a value outside the four (answered as no time) is still a value of the type.
    enum TimeType : int {
        TimeType_FromMorning = 0,
        TimeType_ToMorning = 1,
        TimeType_FromEvening = 2,
        TimeType_ToEvening = 3
    };

    virtual ~Vtl15CetfTariffsSettings() = default;

    // Names of the values in tariff files ("Morning", "Month_1", "from", "fromMorning" ...).
    static const Vtl15CmgMap<TariffRateType, QString>& rateTypeNames();
    static const Vtl15CmgMap<ZoneType, QString>& zoneTypeNames();
    static const Vtl15CmgMap<DateType, QString>& dateTypeNames();
    static const Vtl15CmgMap<TimeType, QString>& timeTypeNames();

    // Qt::Monday (1) to Qt::Sunday (7).
    static QList<int> daysOfWeek();
    static QList<TimeType> timeTypes();
    static QList<DateType> dateTypes();
    static QList<ZoneType> annualZoneTypes();
    static QList<ZoneType> multiZoneTypes();
    static QList<ZoneType> singleZoneTypes();
};

} // namespace Vtl15
