#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace Vtl15 {

// Display texts of the tariff editors and the energy-cost report.
class Vtl15CetfTariffFormater
{
    Q_DECLARE_TR_FUNCTIONS(Vtl15CetfTariffFormater)

public:
    // The translated name of a day of the week, "Monday" (1) to "Sunday" (7); empty otherwise.
    static QString dayName(int dayOfWeek);
    // The translated name of a rate type: "Morning peak tariff" (0), "Evening peak tariff" (1),
    // "Off-peak/night tariff" (2), "Hour rate" (3); empty otherwise.
    static QString rateTypeName(int rateType);
    // The translated name of the month of an annual zone type, "January" (0) to "December" (11);
    // empty otherwise.
    static QString monthName(int zoneType);
};

} // namespace Vtl15
