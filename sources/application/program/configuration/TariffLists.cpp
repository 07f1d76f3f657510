/*
 * Supplies the fixed choices for tariff types, countries and rates, and works out the order of
 * weekdays for the current default locale. The fixed lists are static and returned by value, which
 * Qt's implicit sharing keeps cheap.
 */
#include "TariffLists.h"

namespace Vtl15 {
namespace TariffLists {

QList<Settings::TariffType> tariffTypes()
{
    static const QList<Settings::TariffType> kTypes = {Settings::TariffType_SingleZone,
                                                       Settings::TariffType_MultiZone,
                                                       Settings::TariffType_Annual};
    return kTypes;
}

// Takes a plain int, so a stored value that matches no type can be passed and gives -1. The index
// follows the order in tariffTypes(), so reordering that list shifts it.
int tariffTypeIndex(int type)
{
    const QList<Settings::TariffType> types = tariffTypes();
    for (int i = 0; i < types.size(); ++i) {
        if (types.at(i) == type)
            return i;
    }
    return -1;
}

QList<int> daysOfWeekInLocaleOrder()
{
    const int first = QLocale().firstDayOfWeek();
    QList<int> days;
    for (int i = 0; i < 7; ++i)
        days.append((first - Qt::Monday + i) % 7 + Qt::Monday);
    return days;
}

QList<QLocale::Country> currencyCountries()
{
    static const QList<QLocale::Country> kCountries = {
        QLocale::Poland, QLocale::UnitedKingdom, QLocale::UnitedStates, QLocale::Germany,
        QLocale::Russia, QLocale::Ukraine,       QLocale::Mexico,       QLocale::China,
        QLocale::Macau,  QLocale::Netherlands};
    return kCountries;
}

QList<Settings::TariffRateType> singleRateTypes()
{
    static const QList<Settings::TariffRateType> kTypes = {Settings::TariffRateType_AllDay};
    return kTypes;
}

QList<Settings::TariffRateType> zonedRateTypes()
{
    static const QList<Settings::TariffRateType> kTypes = {Settings::TariffRateType_Morning,
                                                           Settings::TariffRateType_Evening,
                                                           Settings::TariffRateType_OffPeak};
    return kTypes;
}

QList<Settings::TariffRateType> rateTypes(bool zoned)
{
    return zoned ? zonedRateTypes() : singleRateTypes();
}

} // namespace TariffLists
} // namespace Vtl15
