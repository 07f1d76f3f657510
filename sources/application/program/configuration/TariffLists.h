#pragma once

#include "Vtl15CetfTariffsSettings.h"

#include <QtCore/QList>
#include <QtCore/QLocale>

namespace Vtl15 {
namespace TariffLists {

using Settings = Vtl15CetfTariffsSettings;

// The tariff kinds, in stored order.
QList<Settings::TariffType> tariffTypes();
// Position of a kind in tariffTypes(); -1 when absent.
int tariffTypeIndex(int type);
// The seven days starting with the first day of the week of the default locale, continuing after
// Sunday with Monday.
QList<int> daysOfWeekInLocaleOrder();
// The countries that have a currency text in the tariffs.
QList<QLocale::Country> currencyCountries();
// The rate of the single-zone tariff.
QList<Settings::TariffRateType> singleRateTypes();
// The rates of the multi-zone and the annual tariff.
QList<Settings::TariffRateType> zonedRateTypes();
// zonedRateTypes() when zoned is set, else singleRateTypes().
QList<Settings::TariffRateType> rateTypes(bool zoned);

} // namespace TariffLists
} // namespace Vtl15
