#pragma once

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

// Date and time display patterns of tables, time axes, dialogs and tariff editors. Stateless;
// the QObject serves as translation context only, so every operation may be called on any thread.
class Vtl15CegDateTimeFormater : public QObject
{
    Q_OBJECT

public:
    // Display pattern kinds 0 to 25; 18 is the month and day of a date.
    using DisplayPattern = int;
    static constexpr DisplayPattern kPatternMonthDay = 18;

    // The pattern of a kind for the default locale; empty for a kind outside 0 to 25.
    static QString formatPattern(DisplayPattern kind);
    // The pattern of a kind for the given locale: United States order, or ISO order elsewhere.
    static QString formatPattern(DisplayPattern kind, const QLocale& locale);
};

} // namespace Vtl15
