/*
 * Turns time stamps into text, chooses date and time display patterns, and works out when a
 * calibration and its reminder fall due. For text, dateTemplate sets the order of year, month and
 * day, filled puts the parts into the numbered places, and a fraction of a second is appended
 * last. The calibration methods build on each other: period to days, days to due day, due day to
 * reminder day, and two tests compare those days with the caller's today. Nothing is kept between
 * calls; where no locale is passed, the default one is read each time.
 */
#include "Vtl15CegDateTimeFormater.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

// One display pattern: the United States form, the form of every other country, and whether the
// pattern goes through the translation (translations change only the bracketed captions).
struct PatternRow
{
    // QT_TRANSLATE_NOOP only marks a string for extraction and leaves the source text here; the
    // lookup happens in formatPattern at each call and follows the translation installed then.
    const char* unitedStates;
    const char* other;
    bool translated;
};

// Kind 25 is not in the table: it is built from the date template of the locale.
constexpr int kDateTemplateKind = 25;

// The position of a row is its kind, so a row inserted in the middle would shift the kinds after
// it. Rows 0 to 13 come in pairs, the pattern at the even kind (empty for 12) and its bracketed
// caption at the next odd one: outside the United States kind 0 gives "yyyy-M" and kind 1
// "[year-month]".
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

// Decides by the country of the locale, not its language: es_US gets the United States order,
// en_GB the ISO order.
bool isUnitedStates(const QLocale& locale)
{
    return locale.country() == QLocale::UnitedStates;
}

constexpr quint64 kHalfMillisecondNs = 500000;
// format refuses kinds above this, so a new kind must raise it. The number 8 is already taken in
// formatAs, where it stands for kind 0.
constexpr int kLastFormat = 7;
// Months of the calibration periods 0 to 3.
constexpr int kCalibrationMonths[] = {6, 12, 18, 24};

// "%1" year, "%2" month, "%3" day in the locale's order.
QString dateTemplate(const QLocale& locale)
{
    return isUnitedStates(locale) ? QStringLiteral("%2/%3/%1") : QStringLiteral("%1-%2-%3");
}

// Pads on the left and never cuts: (7, 3) gives "007", (1234, 3) gives "1234". Callers that want a
// three-digit group take the value modulo 1000 first.
QString padded(quint64 value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

// The template filled with the calendar parts of t down to the seconds.
QString filled(const QString& pattern, Vtl15CmtDateTime t, bool withDate)
{
    QString text = pattern;
    // QString::arg replaces the lowest-numbered place left, so the order of the calls is fixed:
    // year, month, day, then the time. In "%2/%3/%1" the year still goes to %1 and lands last.
    // Without the date, the hour meets %1 of "%1:%2:%3".
    if (withDate)
        text =
            text.arg(t.year()).arg(padded(quint64(t.month()), 2)).arg(padded(quint64(t.day()), 2));
    return text.arg(padded(quint64(t.hour()), 2))
        .arg(padded(quint64(t.minute()), 2))
        .arg(padded(quint64(t.second()), 2));
}

QString millisecondPart(quint64 ns)
{
    const quint64 ms = ns / 1000000 % 1000;
    // 600,000 ns, rounded by format to 1,100,000, gives ".001"; 400,000 becomes 900,000, which is
    // 0 whole milliseconds and adds nothing.
    return ms != 0 ? QLatin1Char('.') + padded(ms, 3) : QString();
}

QDate dueDay(Vtl15CmtDateTime start, int period)
{
    // An unknown period counts 0 days, which makes the due day the start day itself.
    return start.date().addDays(Vtl15CegDateTimeFormater::calibrationPeriodDays(start, period));
}

} // namespace

QString Vtl15CegDateTimeFormater::formatTemplate(int kind)
{
    return formatTemplate(kind, QLocale());
}

QString Vtl15CegDateTimeFormater::formatTemplate(int kind, const QLocale& locale)
{
    const QString dateTime = dateTemplate(locale) + QStringLiteral(" %4:%5:%6");
    switch (kind) {
    case DateTimeFormat_Milliseconds: return dateTime + QStringLiteral(".%7");
    case DateTimeFormat_Microseconds: return dateTime + QStringLiteral(".%7%8");
    case DateTimeFormat_Nanoseconds: return dateTime + QStringLiteral(".%7%8%9");
    case DateTimeFormat_OptionalMilliseconds:
    case DateTimeFormat_Seconds: return dateTime;
    case DateTimeFormat_Date: return dateTemplate(locale);
    case DateTimeFormat_TimeOptionalMilliseconds: return QStringLiteral("%1:%2:%3.%4");
    case DateTimeFormat_Time: return QStringLiteral("%1:%2:%3");
    default: return QString();
    }
}

QString Vtl15CegDateTimeFormater::format(Vtl15CmtDateTime t, int kind)
{
    // Tested before the kind, so an invalid time stamp gives "---" without a warning even for a
    // kind that would be refused.
    if (!t.isValid())
        return QStringLiteral("---");
    if (kind < 0 || kind > kLastFormat) {
        qWarning() << "Invalid format";
        return QString();
    }
    // Rounded to the nearest millisecond, carrying into the seconds and beyond; within the last
    // half millisecond of the calendar the rounding stops at its end, whose calendar fields would
    // otherwise start again at 1970.
    Vtl15CmtDateTime r = t + Vtl15CmtDateTimeSpan(kHalfMillisecondNs);
    // Limits only a sum that crossed the maximum; a t already beyond it keeps its r.
    if (!(Vtl15CmtDateTime::maximum() < t) && Vtl15CmtDateTime::maximum() < r)
        r = Vtl15CmtDateTime::maximum();
    const quint64 ns = t.nanoseconds();
    const QString dateTime = dateTemplate(QLocale()) + QStringLiteral(" %4:%5:%6");
    const QString time = QStringLiteral("%1:%2:%3");
    switch (kind) {
    // A fraction of .9996 s plus half a millisecond is 1.0001 s, so the text shows the next second
    // and ".000". Kinds 1 and 2 read t itself and show ".999600" and ".999600000".
    case DateTimeFormat_Milliseconds:
        return filled(dateTime, r, true) + QLatin1Char('.')
            + padded(r.nanoseconds() / 1000000 % 1000, 3);
    case DateTimeFormat_Microseconds:
        return filled(dateTime, t, true) + QLatin1Char('.') + padded(ns / 1000000 % 1000, 3)
            + padded(ns / 1000 % 1000, 3);
    case DateTimeFormat_Nanoseconds:
        return filled(dateTime, t, true) + QLatin1Char('.') + padded(ns / 1000000 % 1000, 3)
            + padded(ns / 1000 % 1000, 3) + padded(ns % 1000, 3);
    case DateTimeFormat_OptionalMilliseconds:
        return filled(dateTime, r, true) + millisecondPart(r.nanoseconds());
    // Uses r as well, so 23:59:59.9996 prints the following day and agrees with the date of kind
    // 0.
    case DateTimeFormat_Date:
        return dateTemplate(QLocale())
            .arg(r.year())
            .arg(padded(quint64(r.month()), 2))
            .arg(padded(quint64(r.day()), 2));
    case DateTimeFormat_TimeOptionalMilliseconds:
        return filled(time, r, false) + millisecondPart(r.nanoseconds());
    // After the rounding to milliseconds the seconds are cut: 12:00:00.9 prints 12:00:00, but
    // 12:00:00.9996 prints 12:00:01. Kind 7, the default branch, does the same.
    case DateTimeFormat_Time: return filled(time, r, false);
    default: return filled(dateTime, r, true);
    }
}

QString Vtl15CegDateTimeFormater::formatAs(Vtl15CmtDateTime t, int code)
{
    // Checked here so that an unknown code stays silent; format would give the warning, or "---"
    // for an invalid t.
    if (code < 0 || code > 8)
        return QString();
    return format(t, code == 8 ? DateTimeFormat_Milliseconds : code);
}

int Vtl15CegDateTimeFormater::calibrationPeriodDays(Vtl15CmtDateTime start, int period)
{
    if (period < 0 || period > 3) {
        qWarning() << "value not handled" << period;
        return 0;
    }
    const QDate day = start.date();
    // The count depends on the start day: 6 months from 2023-08-31 end on 2024-02-29, because
    // addMonths falls back to the last day of a shorter month, and that makes 182 days.
    return int(day.daysTo(day.addMonths(kCalibrationMonths[period])));
}

int Vtl15CegDateTimeFormater::calibrationReminderDays(Vtl15CmtDateTime start, int period,
                                                      int reminder)
{
    const QDate end = dueDay(start, period);
    QDate from;
    switch (reminder) {
    case 0: from = end.addDays(-7); break;
    case 1: from = end.addDays(-14); break;
    // A calendar month has no fixed length: before a due day of 2024-03-15 it is 29 days, before
    // 2024-07-15 it is 30.
    case 2: from = end.addMonths(-1); break;
    default: qWarning() << "value not handled" << reminder; return 0;
    }
    return int(from.daysTo(end));
}

Vtl15CmtDateTime Vtl15CegDateTimeFormater::calibrationDueDate(Vtl15CmtDateTime calibration,
                                                              int period)
{
    if (!calibration.isValid())
        return {};
    return Vtl15CmtDateTime::fromQDate(dueDay(calibration, period));
}

Vtl15CmtDateTime Vtl15CegDateTimeFormater::calibrationReminderDate(Vtl15CmtDateTime calibration,
                                                                   int period, int reminder)
{
    if (!calibration.isValid())
        return {};
    // Subtracting the count leads back to the day found in calibrationReminderDays; an unknown
    // reminder counts 0 days and falls on the due day. The due day is worked out twice on this
    // path, so an unknown period is logged twice.
    return Vtl15CmtDateTime::fromQDate(
        dueDay(calibration, period)
            .addDays(-calibrationReminderDays(calibration, period, reminder)));
}

bool Vtl15CegDateTimeFormater::isCalibrationDue(Vtl15CmtDateTime calibration, int period,
                                                const QDate& today)
{
    // Due from the due day on, that day included. Only calendar days are compared, so the hour of
    // the calibration has no influence.
    return !calibration.isValid() || today >= calibrationDueDate(calibration, period).date();
}

bool Vtl15CegDateTimeFormater::isCalibrationReminderDue(Vtl15CmtDateTime calibration, int period,
                                                        int reminder, const QDate& today)
{
    // An invalid calibration is due but gives no reminder. There is no upper limit: the reminder
    // stays true after the due day, so a caller that wants one or the other must ask
    // isCalibrationDue too.
    return calibration.isValid()
        && today >= calibrationReminderDate(calibration, period, reminder).date();
}

QString Vtl15CegDateTimeFormater::formatPattern(DisplayPattern kind)
{
    return formatPattern(kind, QLocale());
}

QString Vtl15CegDateTimeFormater::formatPattern(DisplayPattern kind, const QLocale& locale)
{
    const bool unitedStates = isUnitedStates(locale);
    // Must come before the range test: 25 equals the size of the table and would give the empty
    // text.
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
