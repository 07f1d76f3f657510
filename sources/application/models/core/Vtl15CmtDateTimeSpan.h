#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// A length of time in nanoseconds. Constructions and additions that overflow saturate at
// kSaturatedNs; subtractions stop at 0. A small value type, passed by value.
class Vtl15CmtDateTimeSpan
{
public:
    // Display forms of toString(). Values outside the table read as SpanFormat_Seconds.
    enum SpanFormat : int {
        SpanFormat_Default = 0,
        SpanFormat_Units = 1,
        SpanFormat_SecondsMs = 2,
        SpanFormat_UnitsNonZero = 3,
        SpanFormat_Seconds = 4,
        SpanFormat_WholeSeconds = 5,
        SpanFormat_Columns = 6,
        SpanFormat_ColumnsNonZero = 7
    };

    // The saturated result of every overflowing construction or addition.
    static constexpr quint64 kSaturatedNs = ~quint64(0);

    Vtl15CmtDateTimeSpan() = default;
    constexpr explicit Vtl15CmtDateTimeSpan(quint64 nanoseconds)
        : m_ns(nanoseconds)
    {
    }

    static Vtl15CmtDateTimeSpan fromNanoseconds(quint64 n);
    static Vtl15CmtDateTimeSpan fromMicroseconds(quint64 n);
    static Vtl15CmtDateTimeSpan fromMilliseconds(quint64 n);
    static Vtl15CmtDateTimeSpan fromSeconds(quint64 n);
    static Vtl15CmtDateTimeSpan fromMinutes(quint64 n);
    static Vtl15CmtDateTimeSpan fromHours(quint64 n);
    static Vtl15CmtDateTimeSpan fromDays(quint64 n);

    constexpr quint64 nanoseconds() const { return m_ns; }
    void setNanoseconds(quint64 nanoseconds) { m_ns = nanoseconds; }

    // Screen text; unit texts are translated in the context "QObject" (formats 6 and 7 are not).
    QString toString(SpanFormat format = SpanFormat_Default) const;
    // Compact text such as "1w 2d 3h"; a zero span reads as the translated "All".
    QString toShortString() const;

    void swap(Vtl15CmtDateTimeSpan& other) noexcept { qSwap(m_ns, other.m_ns); }

    Vtl15CmtDateTimeSpan& operator+=(Vtl15CmtDateTimeSpan other);
    Vtl15CmtDateTimeSpan& operator-=(Vtl15CmtDateTimeSpan other);

    friend Vtl15CmtDateTimeSpan operator+(Vtl15CmtDateTimeSpan a, Vtl15CmtDateTimeSpan b)
    {
        return a += b;
    }
    friend Vtl15CmtDateTimeSpan operator-(Vtl15CmtDateTimeSpan a, Vtl15CmtDateTimeSpan b)
    {
        return a -= b;
    }
    friend constexpr bool operator==(Vtl15CmtDateTimeSpan a, Vtl15CmtDateTimeSpan b)
    {
        return a.m_ns == b.m_ns;
    }
    friend constexpr bool operator!=(Vtl15CmtDateTimeSpan a, Vtl15CmtDateTimeSpan b)
    {
        return a.m_ns != b.m_ns;
    }
    friend constexpr bool operator<(Vtl15CmtDateTimeSpan a, Vtl15CmtDateTimeSpan b)
    {
        return a.m_ns < b.m_ns;
    }
    friend constexpr bool operator<=(Vtl15CmtDateTimeSpan a, Vtl15CmtDateTimeSpan b)
    {
        return a.m_ns <= b.m_ns;
    }
    friend constexpr bool operator>(Vtl15CmtDateTimeSpan a, Vtl15CmtDateTimeSpan b)
    {
        return a.m_ns > b.m_ns;
    }
    friend constexpr bool operator>=(Vtl15CmtDateTimeSpan a, Vtl15CmtDateTimeSpan b)
    {
        return a.m_ns >= b.m_ns;
    }

private:
    quint64 m_ns = 0;
};

inline void swap(Vtl15CmtDateTimeSpan& a, Vtl15CmtDateTimeSpan& b) noexcept
{
    a.swap(b);
}

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmtDateTimeSpan)
