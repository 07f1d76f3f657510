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
};

} // namespace Vtl15
