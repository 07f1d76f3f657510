#pragma once

#include "Vtl15CmtDateTime.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

// Time stamps as text (with millisecond, microsecond or nanosecond resolution), the date and time
// display patterns of tables, time axes, dialogs and tariff editors, and the calibration dates of
// an analyzer. Dates follow the United States order in a United States locale and the ISO order
// elsewhere; the decimal point is always ".". Stateless; the QObject serves as translation
// context only, so every operation may be called on any thread.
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

    // Format kinds: 0 date and time to the millisecond (rounded), 1 to the microsecond, 2 to the
    // nanosecond (both cut), 3 date and time with milliseconds when not zero, 4 the date, 5 the
    // time with milliseconds when not zero, 6 the time, 7 date and time to the second.
    enum DateTimeFormat {
        DateTimeFormat_Milliseconds = 0,
        DateTimeFormat_Microseconds = 1,
        DateTimeFormat_Nanoseconds = 2,
        DateTimeFormat_OptionalMilliseconds = 3,
        DateTimeFormat_Date = 4,
        DateTimeFormat_TimeOptionalMilliseconds = 5,
        DateTimeFormat_Time = 6,
        DateTimeFormat_Seconds = 7
    };

    // "---" for the time stamp 0; a kind above 7 gives the warning "Invalid format" and the empty
    // text. Follows the default locale's date order.
    static QString format(Vtl15CmtDateTime t, int kind);
    // Display-format codes 0 to 7 are the kinds, 8 is kind 0; any other code the empty text.
    static QString formatAs(Vtl15CmtDateTime t, int code);
    // The placeholders "%1" ... "%9" of a kind; empty above 7.
    static QString formatTemplate(int kind);
    static QString formatTemplate(int kind, const QLocale& locale);

    // Calibration periods (codes 0 to 3: 6, 12, 18, 24 months) and reminders (codes 0 7 days, 1
    // 14 days, 2 a month before the due date). Codes outside them give the warning "value not
    // handled" and 0 days. A calibration time stamp of 0 has no dates and is due at once.
    static int calibrationPeriodDays(Vtl15CmtDateTime start, int period);
    static int calibrationReminderDays(Vtl15CmtDateTime start, int period, int reminder);
    static Vtl15CmtDateTime calibrationDueDate(Vtl15CmtDateTime calibration, int period);
    static Vtl15CmtDateTime calibrationReminderDate(Vtl15CmtDateTime calibration, int period,
                                                    int reminder);
    static bool isCalibrationDue(Vtl15CmtDateTime calibration, int period, const QDate& today);
    static bool isCalibrationReminderDue(Vtl15CmtDateTime calibration, int period, int reminder,
                                         const QDate& today);
};

} // namespace Vtl15
