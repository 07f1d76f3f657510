/*
 * Turns day, rate type and month numbers into translated display names. The names are kept as
 * untranslated literals marked for the translation tools and are translated on each call, so a
 * text follows the translators installed at that moment. Rate types and months count from 0 and
 * share one bounds-checked lookup, while days count from 1 and are shifted first.
 */
#include "Vtl15CetfTariffFormater.h"

#include <array>

namespace Vtl15 {

namespace {

// The context in each marker has to match the one tr() uses in this class, otherwise the lookup
// misses and the English text is shown.
constexpr std::array<const char*, 7> kDayNames = {
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Monday"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Tuesday"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Wednesday"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Thursday"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Friday"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Saturday"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Sunday")};

// The position is the rate type's number, so the order must follow TariffRateType.
constexpr std::array<const char*, 4> kRateTypeNames = {
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Morning peak tariff"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Evening peak tariff"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Off-peak/night tariff"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "Hour rate")};

constexpr std::array<const char*, 12> kMonthNames = {
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "January"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "February"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "March"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "April"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "May"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "June"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "July"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "August"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "September"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "October"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "November"),
    QT_TRANSLATE_NOOP("Vtl15CetfTariffFormater", "December")};

template <std::size_t N>
QString nameAt(const std::array<const char*, N>& names, int index)
{
    // The bound comes from the array's own length, so a longer table needs no change here.
    // Negative numbers are caught before the cast would turn them into huge indexes.
    if (index < 0 || index >= int(N))
        return QString();
    return Vtl15CetfTariffFormater::tr(names[static_cast<std::size_t>(index)]);
}

} // namespace

QString Vtl15CetfTariffFormater::dayName(int dayOfWeek)
{
    if (dayOfWeek < Qt::Monday || dayOfWeek > Qt::Sunday)
        return QString();
    // Qt::Monday is 1, so Thursday (4) reads entry 3.
    return tr(kDayNames[static_cast<std::size_t>(dayOfWeek - Qt::Monday)]);
}

} // namespace Vtl15

namespace Vtl15 {

QString Vtl15CetfTariffFormater::rateTypeName(int rateType)
{
    return nameAt(kRateTypeNames, rateType);
}

QString Vtl15CetfTariffFormater::monthName(int zoneType)
{
    // Month zones have the values 0 to 11; a multi-zone value such as 12 gives an empty text.
    return nameAt(kMonthNames, zoneType);
}

} // namespace Vtl15
