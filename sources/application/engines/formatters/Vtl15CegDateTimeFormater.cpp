#include "Vtl15CegDateTimeFormater.h"

#include <array>

namespace Vtl15 {

namespace {

// One display pattern: the United States form, the form of every other country, and whether the
// pattern goes through the translation (translations change only the bracketed captions).
struct PatternRow
{
    const char* unitedStates;
    const char* other;
    bool translated;
};

// Kind 25 is not in the table: it is built from the date template of the locale.
constexpr int kDateTemplateKind = 25;

constexpr std::array<PatternRow, 25> kPatterns = {{
    {"M/yyyy", "yyyy-M", false},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[month/year]"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[year-month]"), true},
    {"MM/dd", "MM-dd", false},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[month/day]"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[month-day]"), true},
    {"dd hh", "dd hh", false},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[day hour]"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[day hour]"), true},
    {"hh:mm", "hh:mm", false},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[hour:minute]"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[hour:minute]"), true},
    {"mm:ss", "mm:ss", false},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[minute:second]"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[minute:second]"), true},
    {"s", "s", false},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[second.mSecond]"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[second,mSecond]"), true},
    {"", "", false},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[mSecond.uSecond]"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "[mSecond,uSecond]"), true},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "MM/dd/yyyy"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "yyyy-MM-dd"), true},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "hh:mm:ss"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "hh:mm:ss"), true},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "MM/dd/yyyy hh:mm:ss"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "yyyy-MM-dd hh:mm:ss"), true},
    {"MM/dd/yyyy hh:mm:ss", "yyyy-MM-dd hh:mm:ss", false},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "MM/dd"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "MM-dd"), true},
    {"", "", false},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "hh:mm"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "hh:mm"), true},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "h:mm"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegDateTimeFormater", "h:mm"), true},
    {"MM/dd/yyyy hh:mm:ss", "yyyy-MM-dd hh:mm:ss", false},
    {"MM/dd/yyyy hh:mm:ss.zzz", "yyyy-MM-dd hh:mm:ss.zzz", false},
    {"hh:mm:ss", "hh:mm:ss", false},
}};

bool isUnitedStates(const QLocale& locale)
{
    return locale.country() == QLocale::UnitedStates;
}

} // namespace

QString Vtl15CegDateTimeFormater::formatPattern(DisplayPattern kind)
{
    return formatPattern(kind, QLocale());
}

QString Vtl15CegDateTimeFormater::formatPattern(DisplayPattern kind, const QLocale& locale)
{
    const bool unitedStates = isUnitedStates(locale);
    if (kind == kDateTemplateKind) {
        // The date template of the given locale, filled with month, day and year fields.
        return unitedStates ? QStringLiteral("MM/dd/yyyy") : QStringLiteral("yyyy-MM-dd");
    }
    if (kind < 0 || kind >= static_cast<int>(kPatterns.size()))
        return QString();
    const PatternRow& row = kPatterns[static_cast<std::size_t>(kind)];
    const char* pattern = unitedStates ? row.unitedStates : row.other;
    return row.translated ? tr(pattern) : QString::fromLatin1(pattern);
}

} // namespace Vtl15
