#include "Vtl15CetfTariffFormater.h"

#include <array>

namespace Vtl15 {

namespace {

constexpr std::array<const char*, 7> kDayNames = {
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Monday"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Tuesday"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Wednesday"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Thursday"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Friday"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Saturday"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Sunday")};

} // namespace

QString Vtl15CetfTariffFormater::dayName(int dayOfWeek)
{
    if (dayOfWeek < Qt::Monday || dayOfWeek > Qt::Sunday)
        return QString();
    return tr(kDayNames[static_cast<std::size_t>(dayOfWeek - Qt::Monday)]);
}

} // namespace Vtl15
