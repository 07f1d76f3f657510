/*
 * Supplies the fixed name tables and value lists of the tariff enumerations. Each table is built
 * on first call and returned by reference, so it stays valid for later callers. The date and time
 * lists are read from the keys of their tables, while the zone lists are spelled out by group and
 * together cover the sixteen zone types without overlap.
 */
#include "Vtl15CetfTariffsSettings.h"

namespace Vtl15 {

using Settings = Vtl15CetfTariffsSettings;

// These texts identify values in tariff files, so they are not translated; changing one changes
// the file format. Display names come from Vtl15CetfTariffFormater instead.
const Vtl15CmgMap<Settings::TariffRateType, QString>& Settings::rateTypeNames()
{
    static const Vtl15CmgMap<TariffRateType, QString> kNames =
        Vtl15CmgMap<TariffRateType, QString>()
        << qMakePair(TariffRateType_Morning, QStringLiteral("Morning"))
        << qMakePair(TariffRateType_Evening, QStringLiteral("Evening"))
        << qMakePair(TariffRateType_OffPeak, QStringLiteral("OffPeak"))
        << qMakePair(TariffRateType_AllDay, QStringLiteral("AllDay"));
    return kNames;
}

// The number in a month's name is one above its value: ZoneType_Month1 is 0 and is written as
// "Month_1".
const Vtl15CmgMap<Settings::ZoneType, QString>& Settings::zoneTypeNames()
{
    static const Vtl15CmgMap<ZoneType, QString> kNames = Vtl15CmgMap<ZoneType, QString>()
        << qMakePair(ZoneType_Month1, QStringLiteral("Month_1"))
        << qMakePair(ZoneType_Month2, QStringLiteral("Month_2"))
        << qMakePair(ZoneType_Month3, QStringLiteral("Month_3"))
        << qMakePair(ZoneType_Month4, QStringLiteral("Month_4"))
        << qMakePair(ZoneType_Month5, QStringLiteral("Month_5"))
        << qMakePair(ZoneType_Month6, QStringLiteral("Month_6"))
        << qMakePair(ZoneType_Month7, QStringLiteral("Month_7"))
        << qMakePair(ZoneType_Month8, QStringLiteral("Month_8"))
        << qMakePair(ZoneType_Month9, QStringLiteral("Month_9"))
        << qMakePair(ZoneType_Month10, QStringLiteral("Month_10"))
        << qMakePair(ZoneType_Month11, QStringLiteral("Month_11"))
        << qMakePair(ZoneType_Month12, QStringLiteral("Month_12"))
        << qMakePair(ZoneType_Multi1, QStringLiteral("Multi_1"))
        << qMakePair(ZoneType_Multi2, QStringLiteral("Multi_2"))
        << qMakePair(ZoneType_Multi3, QStringLiteral("Multi_3"))
        << qMakePair(ZoneType_Single, QStringLiteral("Single"));
    return kNames;
}

const Vtl15CmgMap<Settings::DateType, QString>& Settings::dateTypeNames()
{
    static const Vtl15CmgMap<DateType, QString> kNames = Vtl15CmgMap<DateType, QString>()
        << qMakePair(DateType_From, QStringLiteral("from"))
        << qMakePair(DateType_To, QStringLiteral("to"));
    return kNames;
}

const Vtl15CmgMap<Settings::TimeType, QString>& Settings::timeTypeNames()
{
    static const Vtl15CmgMap<TimeType, QString> kNames = Vtl15CmgMap<TimeType, QString>()
        << qMakePair(TimeType_FromMorning, QStringLiteral("fromMorning"))
        << qMakePair(TimeType_ToMorning, QStringLiteral("toMorning"))
        << qMakePair(TimeType_FromEvening, QStringLiteral("fromEvening"))
        << qMakePair(TimeType_ToEvening, QStringLiteral("toEvening"));
    return kNames;
}

QList<int> Settings::daysOfWeek()
{
    // Uses Qt's numbering, the same that Vtl15CetfTariffFormater::dayName expects.
    return QList<int>() << Qt::Monday << Qt::Tuesday << Qt::Wednesday << Qt::Thursday << Qt::Friday
                        << Qt::Saturday << Qt::Sunday;
}

QList<Settings::TimeType> Settings::timeTypes()
{
    // A time type added to the name table appears here without further change; one left out of the
    // table is missing here as well.
    return timeTypeNames().keys();
}

QList<Settings::DateType> Settings::dateTypes()
{
    return dateTypeNames().keys();
}

QList<Settings::ZoneType> Settings::annualZoneTypes()
{
    QList<ZoneType> zones;
    // Counts in int because a plain enum has no increment. This needs the twelve month values to
    // stay consecutive: 0 to 11 gives twelve zones in calendar order.
    for (int zone = ZoneType_Month1; zone <= ZoneType_Month12; ++zone)
        zones << static_cast<ZoneType>(zone);
    return zones;
}

QList<Settings::ZoneType> Settings::multiZoneTypes()
{
    // Values 12 to 14, directly after the months, so the loop over the annual zones must end at
    // ZoneType_Month12.
    return QList<ZoneType>() << ZoneType_Multi1 << ZoneType_Multi2 << ZoneType_Multi3;
}

QList<Settings::ZoneType> Settings::singleZoneTypes()
{
    // A list of one, so that callers can walk the zones of each tariff kind in the same way.
    return QList<ZoneType>() << ZoneType_Single;
}

} // namespace Vtl15
