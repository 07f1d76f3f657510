/*
 * Converts between UTC calendar fields and a 64-bit count of nanoseconds since 1970, and writes
 * that count as display or log text. Setters and factories that take calendar fields go through
 * instantOf, which answers 0 for what it cannot represent, and 0 is the value the class treats as
 * no time. The field accessors, toQDateTime and the text forms split the count again with
 * fieldsOf, while date() counts whole days by itself. Text is assembled in a TextBuilder on the
 * stack, so no buffer is shared between calls.
 */
#include "Vtl15CmtDateTime.h"

#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QByteArray>
#include <QtCore/QTime>

#include <cstdint>

namespace Vtl15 {

namespace {

constexpr quint64 kNsPerUs = 1000;
constexpr quint64 kNsPerMs = 1000 * kNsPerUs;
constexpr quint64 kNsPerSecond = 1000 * kNsPerMs;
constexpr quint64 kSecondsPerDay = 86400;
constexpr quint64 kNsPerDay = kSecondsPerDay * kNsPerSecond;
constexpr quint64 kMaxCalendarSeconds = 0xFFFFFFFFu;
// The last nanosecond of the last second that fits 32 bits. At about 4.29e18 it stays well inside
// 64 bits, so the product cannot overflow.
constexpr quint64 kMaximumNs = kMaxCalendarSeconds * kNsPerSecond + (kNsPerSecond - 1);
// Added before the fields of the rounded formats are taken: nearest millisecond.
constexpr quint64 kRoundToMsNs = kNsPerMs / 2;
constexpr int kEpochYear = 1970;

// Registered at load time so that queued connections can carry the three value types by name.
[[maybe_unused]] const int kDateTimeTypeId =
    qRegisterMetaType<Vtl15CmtDateTime>("Vtl15::Vtl15CmtDateTime");
[[maybe_unused]] const int kSpanTypeId =
    qRegisterMetaType<Vtl15CmtDateTimeSpan>("Vtl15::Vtl15CmtDateTimeSpan");
[[maybe_unused]] const int kRangeTypeId =
    qRegisterMetaType<Vtl15CmtDateTimeRange>("Vtl15::Vtl15CmtDateTimeRange");

struct Fields
{
    int year = kEpochYear;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int microsecond = 0;
    int nanosecond = 0;
};

// Days since 1970-01-01 of a proleptic Gregorian date (year >= 1).
qint64 daysFromCivil(qint64 year, int month, int day)
{
    // Years are counted from March, so that a leap day is the last day of its year and shifts no
    // month after it. January and February therefore belong to the year before.
    year -= month <= 2 ? 1 : 0;
    const qint64 era = year / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 is the number of days in 400 Gregorian years, and 719468 the days from 0000-03-01 to
    // 1970-01-01. For 1970-01-01 the year becomes 1969, era 4, yearOfEra 369, dayOfYear 306 and
    // dayOfEra 135080, so 584388 + 135080 - 719468 gives 0.
    return era * 146097 + dayOfEra - 719468;
}

// UTC calendar fields of a count. The whole seconds are taken modulo 2^32, so the fields stay
// defined (if meaningless) for counts above maximum().
Fields fieldsOf(quint64 ns)
{
    Fields f;
    const quint64 subSecond = ns % kNsPerSecond;
    f.millisecond = int(subSecond / kNsPerMs);
    f.microsecond = int(subSecond / kNsPerUs % 1000);
    f.nanosecond = int(subSecond % 1000);
    const quint64 seconds = (ns / kNsPerSecond) & kMaxCalendarSeconds;
    const quint64 secondOfDay = seconds % kSecondsPerDay;
    f.hour = int(secondOfDay / 3600);
    f.minute = int(secondOfDay / 60 % 60);
    f.second = int(secondOfDay % 60);

    // The inverse of daysFromCivil: the day count is moved to start at 0000-03-01 before it is cut
    // into eras of 400 years.
    const quint64 z = seconds / kSecondsPerDay + 719468;
    const quint64 era = z / 146097;
    const quint64 dayOfEra = z - era * 146097;
    // The corrections take out the leap days before the division by 365. On the last day of an
    // era, 146096, they leave 145999, which gives year 399; dividing 146096 directly would give
    // 400, a year too many.
    const quint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const quint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months counted from March as 0 to 11. Values 10 and 11 are January and February, which is
    // why the year is raised by one for them below.
    const quint64 mp = (5 * dayOfYear + 2) / 153;
    f.day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    f.month = int(mp < 10 ? mp + 3 : mp - 9);
    f.year = int(yearOfEra + era * 400) + (f.month <= 2 ? 1 : 0);
    return f;
}

// The instant of UTC fields, or 0 for fields that form no valid date and time of day, lie before
// the epoch or beyond the 32-bit second range. The fields are taken wide so that no caller's
// value is cut down before it is checked.
quint64 instantOf(qint64 year, int month, int day, int hour, int minute, int second,
                  quint64 millisecond, quint64 microsecond, quint64 nanosecond)
{
    // The year range is tested first, so that the narrowing to int for QDate cannot change the
    // value, and so that the day count below is never negative when it is cast to unsigned.
    if (year < kEpochYear || year > 0xFFFF || !QDate::isValid(int(year), month, day))
        return 0;
    // A leap second written as 60 is rejected too and gives 0.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return 0;
    const quint64 seconds = quint64(daysFromCivil(year, month, day)) * kSecondsPerDay
        + quint64(hour) * 3600 + quint64(minute) * 60 + quint64(second);
    // Wrapping an instant past 2106 into the 32-bit range would silently give a date near 1970.
    if (seconds > kMaxCalendarSeconds)
        return 0;
    // The sub-second fields are not range-checked but carried: 1500 ms adds one and a half
    // seconds. Midnight of 1970-01-01 with no sub-second part also gives 0 and so reads as
    // invalid.
    return ((seconds * 1000 + millisecond) * 1000 + microsecond) * 1000 + nanosecond;
}

// Fixed-width text builder for the display and log forms: every cell of the data tables goes
// through here, so it writes digits into a small buffer instead of chaining QString::arg.
class TextBuilder
{
public:
    void number(int value)
    {
        // The digits come out lowest first and are then written backwards. An unsigned 32-bit
        // value has at most 10 digits, so the buffer suffices, and the do loop makes 0 come out as
        // one digit.
        char digits[12];
        int count = 0;
        unsigned v = unsigned(value);
        do {
            digits[count++] = char('0' + v % 10);
            v /= 10;
        } while (v != 0 && count < int(sizeof(digits)));
        while (count > 0)
            put(digits[--count]);
    }

    // Keeps the last two digits and pads with a zero: 7 gives 07, and 123 would give 23.
    void digits2(int value)
    {
        put(char('0' + value / 10 % 10));
        put(char('0' + value % 10));
    }

    void digits3(int value)
    {
        put(char('0' + value / 100 % 10));
        put(char('0' + value / 10 % 10));
        put(char('0' + value % 10));
    }

    void put(char c)
    {
        // Characters past the capacity are dropped without a sign. The log form with a four-digit
        // year takes 32 characters; a longer form needs a check against kCapacity.
        if (m_size < kCapacity)
            m_text[m_size++] = c;
    }

    void date(const Fields& f)
    {
        number(f.year);
        put('.');
        digits2(f.month);
        put('.');
        digits2(f.day);
    }

    void time(const Fields& f)
    {
        digits2(f.hour);
        put(':');
        digits2(f.minute);
        put(':');
        digits2(f.second);
    }

    QString toString() const { return QString::fromLatin1(m_text, m_size); }

private:
    static constexpr int kCapacity = 48;
    char m_text[kCapacity] = {};
    int m_size = 0;
};

} // namespace

Vtl15CmtDateTime Vtl15CmtDateTime::minimum()
{
    return Vtl15CmtDateTime(1);
}

Vtl15CmtDateTime Vtl15CmtDateTime::maximum()
{
    return Vtl15CmtDateTime(kMaximumNs);
}

void Vtl15CmtDateTime::setDateTime(quint16 year, quint8 month, quint8 day, quint8 hour,
                                   quint8 minute, quint8 second, quint16 millisecond,
                                   quint16 microsecond, quint16 nanosecond)
{
    // Fields that are refused overwrite the earlier value with 0, so callers test isValid()
    // afterwards.
    m_ns = instantOf(year, month, day, hour, minute, second, millisecond, microsecond, nanosecond);
}

Vtl15CmtDateTime Vtl15CmtDateTime::fromDate(quint16 year, quint8 month, quint8 day,
                                            quint16 hundredMicroseconds)
{
    // The microsecond field is taken wide: 100 times a 16-bit count does not fit 16 bits.
    return Vtl15CmtDateTime(
        instantOf(year, month, day, 0, 0, 0, 0, quint64(hundredMicroseconds) * 100, 0));
}

Vtl15CmtDateTime Vtl15CmtDateTime::fromQDate(const QDate& date)
{
    if (!date.isValid())
        return Vtl15CmtDateTime();
    return Vtl15CmtDateTime(instantOf(date.year(), date.month(), date.day(), 0, 0, 0, 0, 0, 0));
}

Vtl15CmtDateTime Vtl15CmtDateTime::fromQDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return Vtl15CmtDateTime();
    // Wall-clock fields as they stand, deliberately without converting the time zone.
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    return Vtl15CmtDateTime(instantOf(date.year(), date.month(), date.day(), time.hour(),
                                      time.minute(), time.second(), quint64(time.msec()), 0, 0));
}

QDateTime Vtl15CmtDateTime::toQDateTime() const
{
    if (m_ns == 0)
        return QDateTime();
    const Fields f = fieldsOf(m_ns);
    // Microseconds and nanoseconds are cut off, not rounded, so a count below one millisecond
    // gives the epoch itself.
    return QDateTime(QDate(f.year, f.month, f.day),
                     QTime(f.hour, f.minute, f.second, f.millisecond), Qt::UTC);
}

QDate Vtl15CmtDateTime::date() const
{
    // Does not use fieldsOf, so the 32-bit wrap of the seconds does not apply here: above
    // maximum() this date and year(), month() and day() differ. A count of 0 gives 1970-01-01, not
    // an invalid date.
    return QDate(kEpochYear, 1, 1).addDays(qint64(m_ns / kNsPerDay));
}

int Vtl15CmtDateTime::year() const
{
    // Like the five accessors below, this splits the whole count on each call and does not test
    // for 0: an unset instant reads as 1970-01-01 00:00:00.
    return fieldsOf(m_ns).year;
}

int Vtl15CmtDateTime::month() const
{
    return fieldsOf(m_ns).month;
}

int Vtl15CmtDateTime::day() const
{
    return fieldsOf(m_ns).day;
}

int Vtl15CmtDateTime::hour() const
{
    return fieldsOf(m_ns).hour;
}

int Vtl15CmtDateTime::minute() const
{
    return fieldsOf(m_ns).minute;
}

int Vtl15CmtDateTime::second() const
{
    return fieldsOf(m_ns).second;
}

QString Vtl15CmtDateTime::toString(Format format) const
{
    if (m_ns == 0)
        return QStringLiteral("---");

    // Half a millisecond is added before the split, so that a carry reaches every field:
    // 23:59:59.9996 shows as 00:00:00.000 of the next day, in the date-only form as well.
    const Fields rounded = fieldsOf(m_ns + kRoundToMsNs);
    TextBuilder text;
    switch (format) {
    case Format_DateTimeMs:
        text.date(rounded);
        text.put(' ');
        text.time(rounded);
        text.put('.');
        text.digits3(rounded.millisecond);
        break;
    case Format_DateTimeUs:
    case Format_DateTimeNs: {
        // The finer forms show the unrounded count, so a microsecond text is cut: 1999 ns after a
        // full second ends in .000001.
        const Fields exact = fieldsOf(m_ns);
        text.date(exact);
        text.put(' ');
        text.time(exact);
        text.put('.');
        text.digits3(exact.millisecond);
        text.digits3(exact.microsecond);
        if (format == Format_DateTimeNs)
            text.digits3(exact.nanosecond);
        break;
    }
    case Format_DateTimeMsIfAny:
        text.date(rounded);
        text.put(' ');
        text.time(rounded);
        // Tested after rounding: 400 us past the second shows no fraction, 500 us shows .001.
        if (rounded.millisecond != 0) {
            text.put('.');
            text.digits3(rounded.millisecond);
        }
        break;
    case Format_Date: text.date(rounded); break;
    case Format_TimeMsIfAny:
        text.time(rounded);
        if (rounded.millisecond != 0) {
            text.put('.');
            text.digits3(rounded.millisecond);
        }
        break;
    case Format_Time: text.time(rounded); break;
    case Format_DateTime:
        text.date(rounded);
        text.put(' ');
        text.time(rounded);
        break;
    default: return QString();
    }
    return text.toString();
}

QString Vtl15CmtDateTime::toLogString() const
{
    if (m_ns == 0)
        return QStringLiteral("t(----------invalid---------)");
    const Fields exact = fieldsOf(m_ns);
    TextBuilder text;
    text.put('t');
    text.put('(');
    text.date(exact);
    text.put(' ');
    text.time(exact);
    text.put('.');
    text.digits3(exact.millisecond);
    text.digits3(exact.microsecond);
    text.digits3(exact.nanosecond);
    text.put(')');
    return text.toString();
}

Vtl15CmtDateTime& Vtl15CmtDateTime::operator+=(Vtl15CmtDateTimeSpan span)
{
    const quint64 add = span.nanoseconds();
    // Compares with the room left, because the sum itself could wrap. An unset instant is not
    // special: 0 plus 5 ns becomes the valid instant 5.
    m_ns = add > Vtl15CmtDateTimeSpan::kSaturatedNs - m_ns ? Vtl15CmtDateTimeSpan::kSaturatedNs
                                                           : m_ns + add;
    return *this;
}

Vtl15CmtDateTime& Vtl15CmtDateTime::operator-=(Vtl15CmtDateTimeSpan span)
{
    const quint64 sub = span.nanoseconds();
    // Reaching 0 makes the instant invalid, so a span as long as the count or longer yields no
    // time.
    m_ns = sub > m_ns ? 0 : m_ns - sub;
    return *this;
}

QDebug operator<<(QDebug debug, const Vtl15CmtDateTime& dateTime)
{
    // Passed as a C string because QDebug puts quotes around a QString. The temporary byte array
    // lives until the end of the statement.
    debug << dateTime.toLogString().toLatin1().constData();
    return debug;
}

} // namespace Vtl15
