/*
 * Supplies the place-holder patterns of time-axis labels and the bracketed captions that name
 * their fields. Both functions check the level and then index tables that run in parallel: kJoins
 * tells how two fields are joined, kFieldNames what they are called. formatName() fills the string
 * from pattern(), so a caption shows the same separator and field order as the labels under it.
 */
#include "Vtl15DateTimeLabelFormats.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QLocale>
#include <QtCore/QLoggingCategory>

#include <array>

// With the threshold at warnings, the debug message of formatName() stays silent unless logging
// rules enable this category.
Q_LOGGING_CATEGORY(lcGeneral, "vtl.engines.general", QtWarningMsg)

namespace Vtl15 {

namespace DateTimeLabelFormats {

namespace {

// Has to match the context literals in the table below, which are written out because translation
// tools read them from the source. If they differ, translate() finds no entry and returns the
// English key.
constexpr const char* kContext = "Vtl15::Vtl15CegrHorizontalScalePainter";

struct FieldNames
{
    const char* first;
    // Null for a level with a single field; that level's join must then be FirstOnly, or "%2"
    // would remain in the caption.
    const char* second;
};

constexpr std::array<FieldNames, kLevelCount> kFieldNames = {{
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "MICRO_SECOND"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "NANO_SECOND")},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "MILLI_SECOND"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "MICRO_SECOND")},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "SECOND"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "MILLI_SECOND")},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "MINUTE"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "SECOND")},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "HOUR"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "MINUTE")},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "DAY"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "HOUR")},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "MONTH"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "DAY")},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "YEAR"),
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "MONTH")},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CegrHorizontalScalePainter", "YEAR"), nullptr},
}};

// How a level joins its two fields.
enum class Join {
    DecimalPoint,
    Colon,
    Blank,
    Date,
    FirstOnly
};

// Indexed by level, like kFieldNames. A row left out at the end would compile and silently become
// DecimalPoint, the enumerator with value 0.
constexpr std::array<Join, kLevelCount> kJoins = {{
    Join::DecimalPoint, Join::DecimalPoint, Join::DecimalPoint, // 0-2: sub-second fields
    Join::Colon, Join::Colon,                                   // 3-4: minutes, hours
    Join::Blank,                                                // 5: day and hour
    Join::Date, Join::Date,                                     // 6-7: month-day, year-month
    Join::FirstOnly,                                            // 8: year
}};

// Callers pass the larger field first in every locale; only the place-holders move. Month 03 and
// day 25 give "03/25" with a United States locale and "03-25" with a German one.
QString datePattern()
{
    const QLocale locale;
    const QString separator =
        locale.country() == QLocale::UnitedStates ? QStringLiteral("/") : QStringLiteral("-");
    if (locale.country() == QLocale::China || locale.country() == QLocale::Macau)
        return QStringLiteral("%2") + separator + QStringLiteral("%1");
    return QStringLiteral("%1") + separator + QStringLiteral("%2");
}

} // namespace

QString pattern(int iLevel)
{
    // The array's operator[] does not check its index, so other levels have to leave here.
    if (iLevel < 0 || iLevel >= kLevelCount)
        return QString();
    switch (kJoins[iLevel]) {
    case Join::DecimalPoint:
        // The default locale is read on each call, so a change shows in the next label: "%1.%2" in
        // English, "%1,%2" in German.
        return QStringLiteral("%1") + QLocale().decimalPoint() + QStringLiteral("%2");
    case Join::Colon: return QStringLiteral("%1:%2");
    case Join::Blank: return QStringLiteral("%1 %2");
    case Join::Date: return datePattern();
    case Join::FirstOnly: return QStringLiteral("%1");
    }
    return QString();
}

QString formatName(int iLevel)
{
    if (iLevel < 0 || iLevel >= kLevelCount) {
        qCDebug(lcGeneral) << "Unknown format!" << iLevel;
        return QString();
    }
    const FieldNames& names = kFieldNames[iLevel];
    const QString first = QCoreApplication::translate(kContext, names.first);
    // Both place-holders in one pass, so a translated name cannot be taken for one.
    const QString text = names.second
        ? pattern(iLevel).arg(first, QCoreApplication::translate(kContext, names.second))
        : pattern(iLevel).arg(first);
    return QLatin1Char('[') + text + QLatin1Char(']');
}

} // namespace DateTimeLabelFormats

} // namespace Vtl15
