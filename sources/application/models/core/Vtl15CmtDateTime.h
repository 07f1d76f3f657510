#pragma once

#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// An instant with nanosecond resolution: nanoseconds since 1970-01-01 00:00:00 UTC. The value 0
// means no time (invalid, unset). Calendar fields are always UTC; they are defined up to
// maximum() (2106-02-07 06:28:15.999999999 UTC). A small value type, usable from any thread.
class Vtl15CmtDateTime
{
public:
    // Display forms of toString(). Values outside the table give an empty text.
    enum Format : int {
        Format_DateTimeMs = 0,
        Format_DateTimeUs = 1,
        Format_DateTimeNs = 2,
        Format_DateTimeMsIfAny = 3,
        Format_Date = 4,
        Format_TimeMsIfAny = 5,
        Format_Time = 6,
        Format_DateTime = 7
    };

    Vtl15CmtDateTime() = default;
    constexpr explicit Vtl15CmtDateTime(quint64 nanosecondsSinceEpoch)
        : m_ns(nanosecondsSinceEpoch)
    {
    }

    // The smallest valid instant (1 ns after the epoch) and the largest the calendar fields reach.
    static Vtl15CmtDateTime minimum();
    static Vtl15CmtDateTime maximum();

    static Vtl15CmtDateTime fromNanoseconds(quint64 nanosecondsSinceEpoch)
    {
        return Vtl15CmtDateTime(nanosecondsSinceEpoch);
    }

    // Sets the instant of these UTC fields. Sub-second fields above 999 carry into the seconds.
    // Fields that form no valid date or time of day, or lie before the epoch or beyond the 32-bit
    // second range, give 0.
    void setDateTime(quint16 year, quint8 month, quint8 day, quint8 hour, quint8 minute,
                     quint8 second, quint16 millisecond = 0, quint16 microsecond = 0,
                     quint16 nanosecond = 0);

    // Midnight UTC of the date, plus hundredMicroseconds steps of 100 us.
    static Vtl15CmtDateTime fromDate(quint16 year, quint8 month, quint8 day,
                                     quint16 hundredMicroseconds = 0);
    // Midnight UTC of the date; an invalid date gives 0.
    static Vtl15CmtDateTime fromQDate(const QDate& date);
    // Takes the wall-clock fields of the QDateTime as they stand (no time-zone conversion) as UTC
    // fields: analyzers record local wall-clock time. An invalid QDateTime gives 0.
    static Vtl15CmtDateTime fromQDateTime(const QDateTime& dateTime);

    // UTC QDateTime to the millisecond (truncated); 0 gives an invalid QDateTime.
    QDateTime toQDateTime() const;
    // 1970-01-01 plus the whole days of the count.
    QDate date() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;

    constexpr quint64 nanoseconds() const { return m_ns; }
    void setNanoseconds(quint64 nanosecondsSinceEpoch) { m_ns = nanosecondsSinceEpoch; }
    constexpr bool isValid() const { return m_ns != 0; }

    // Screen text such as "2021.03.04 05:06:07.089"; 0 gives "---".
    QString toString(Format format = Format_DateTimeMs) const;
    // Log text such as "t(2021.03.04 05:06:07.089000000)"; 0 gives "t(----------invalid---------)".
    QString toLogString() const;

    void swap(Vtl15CmtDateTime& other) noexcept { qSwap(m_ns, other.m_ns); }

    // Adding saturates at all ones; subtracting stops at 0.
    Vtl15CmtDateTime& operator+=(Vtl15CmtDateTimeSpan span);
    Vtl15CmtDateTime& operator-=(Vtl15CmtDateTimeSpan span);

    friend Vtl15CmtDateTime operator+(Vtl15CmtDateTime t, Vtl15CmtDateTimeSpan span)
    {
        return t += span;
    }
    friend Vtl15CmtDateTime operator-(Vtl15CmtDateTime t, Vtl15CmtDateTimeSpan span)
    {
        return t -= span;
    }
    // The span from b to a; 0 when b is later than a.
    friend Vtl15CmtDateTimeSpan operator-(Vtl15CmtDateTime a, Vtl15CmtDateTime b)
    {
        return Vtl15CmtDateTimeSpan(a.m_ns > b.m_ns ? a.m_ns - b.m_ns : 0);
    }

    friend constexpr bool operator==(Vtl15CmtDateTime a, Vtl15CmtDateTime b)
    {
        return a.m_ns == b.m_ns;
    }
    friend constexpr bool operator!=(Vtl15CmtDateTime a, Vtl15CmtDateTime b)
    {
        return a.m_ns != b.m_ns;
    }
    friend constexpr bool operator<(Vtl15CmtDateTime a, Vtl15CmtDateTime b)
    {
        return a.m_ns < b.m_ns;
    }
    friend constexpr bool operator<=(Vtl15CmtDateTime a, Vtl15CmtDateTime b)
    {
        return a.m_ns <= b.m_ns;
    }
    friend constexpr bool operator>(Vtl15CmtDateTime a, Vtl15CmtDateTime b)
    {
        return a.m_ns > b.m_ns;
    }
    friend constexpr bool operator>=(Vtl15CmtDateTime a, Vtl15CmtDateTime b)
    {
        return a.m_ns >= b.m_ns;
    }

private:
    quint64 m_ns = 0;
};

inline void swap(Vtl15CmtDateTime& a, Vtl15CmtDateTime& b) noexcept
{
    a.swap(b);
}

// Writes the log text (Latin-1), followed by a blank when the stream inserts blanks.
QDebug operator<<(QDebug debug, const Vtl15CmtDateTime& dateTime);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmtDateTime)
