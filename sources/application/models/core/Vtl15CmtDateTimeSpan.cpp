/*
 * Builds time spans from counts of a unit, adds and subtracts them within the 64-bit range, and
 * formats them as text. The text forms split a count with partsOf and append its parts from the
 * largest down. The short and column forms use the exact count, while the other forms round it to
 * 100 ns first. Unit words are translated when a text is built, except in the column forms.
 */
#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <array>

namespace Vtl15 {

namespace {

constexpr quint64 kNsPerUs = 1000;
constexpr quint64 kNsPerMs = 1000 * kNsPerUs;
constexpr quint64 kNsPerSecond = 1000 * kNsPerMs;
constexpr quint64 kNsPerMinute = 60 * kNsPerSecond;
constexpr quint64 kNsPerHour = 60 * kNsPerMinute;
constexpr quint64 kNsPerDay = 24 * kNsPerHour;
// The display text rounds to the nearest 100 ns.
constexpr quint64 kDisplayResolutionNs = 100;

// The parts of a span, largest first.
enum Part {
    Part_Weeks,
    Part_Days,
    Part_Hours,
    Part_Minutes,
    Part_Seconds,
    Part_Ms,
    Part_Us,
    Part_Ns,
    Part_Count
};

using Parts = std::array<quint64, Part_Count>;

// Each part is the remainder within the next larger one, except weeks, which have no upper limit.
// 90061001002003 ns splits into 1 day, 1 h, 1 min, 1 s, 1 ms, 2 us and 3 ns.
Parts partsOf(quint64 ns)
{
    Parts p{};
    p[Part_Ns] = ns % 1000;
    p[Part_Us] = ns / kNsPerUs % 1000;
    p[Part_Ms] = ns / kNsPerMs % 1000;
    p[Part_Seconds] = ns / kNsPerSecond % 60;
    p[Part_Minutes] = ns / kNsPerMinute % 60;
    p[Part_Hours] = ns / kNsPerHour % 24;
    p[Part_Days] = ns / kNsPerDay % 7;
    p[Part_Weeks] = ns / (7 * kNsPerDay);
    return p;
}

// Texts are marked with QT_TRANSLATE_NOOP where they are written, so that lupdate finds them.
QString translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// The seconds of a duration are written in the language's own words, beside its hours and
// minutes; the unit symbol "s" that takes a prefix ("ms") is the measurement units' entry.
QString secondsOfDuration()
{
    // The third argument makes this a separate translation entry from a plain "s".
    return QCoreApplication::translate("QObject", "s", "duration");
}

QString unitText(const char* text, quint64 value)
{
    return translated(text).arg(value);
}

QString threeDigits(quint64 value)
{
    return QString::number(value).rightJustified(3, QLatin1Char('0'));
}

Vtl15CmtDateTimeSpan scaled(quint64 n, quint64 unitNs)
{
    // Dividing the limit avoids an overflowing product. With days, 213503 still fits and 213504
    // saturates.
    if (n > Vtl15CmtDateTimeSpan::kSaturatedNs / unitNs)
        return Vtl15CmtDateTimeSpan(Vtl15CmtDateTimeSpan::kSaturatedNs);
    return Vtl15CmtDateTimeSpan(n * unitNs);
}

// Formats 6 and 7: fixed, untranslated column texts of the unrounded count.
QString columnsText(quint64 ns, bool nonZeroOnly)
{
    const Parts p = partsOf(ns);
    QStringList items;
    const auto add = [&](Part part, const char* unit, int width) {
        const quint64 value = p[part];
        // Leading zeros are skipped in both formats; zeros after the first written part are
        // dropped only for nonZeroOnly. Apart from padding, 3605 s gives 1h 0m 5s 0ms 0us 0ns or
        // 1h 5s. A span of 0 gives an empty text.
        if (value == 0 && (nonZeroOnly || items.isEmpty()))
            return;
        items << QString::number(value).rightJustified(width, QLatin1Char(' '))
                + QLatin1String(unit);
    };
    add(Part_Weeks, "w", 0);
    add(Part_Days, "d", 2);
    add(Part_Hours, "h", 2);
    add(Part_Minutes, "m", 2);
    add(Part_Seconds, "s", 2);
    add(Part_Ms, "ms", 0);
    add(Part_Us, "us", 0);
    add(Part_Ns, "ns", 0);
    return items.join(QLatin1Char(' '));
}

} // namespace

Vtl15CmtDateTimeSpan Vtl15CmtDateTimeSpan::fromNanoseconds(quint64 n)
{
    return Vtl15CmtDateTimeSpan(n);
}

Vtl15CmtDateTimeSpan Vtl15CmtDateTimeSpan::fromMicroseconds(quint64 n)
{
    return scaled(n, kNsPerUs);
}

Vtl15CmtDateTimeSpan Vtl15CmtDateTimeSpan::fromMilliseconds(quint64 n)
{
    return scaled(n, kNsPerMs);
}

Vtl15CmtDateTimeSpan Vtl15CmtDateTimeSpan::fromSeconds(quint64 n)
{
    return scaled(n, kNsPerSecond);
}

Vtl15CmtDateTimeSpan Vtl15CmtDateTimeSpan::fromMinutes(quint64 n)
{
    return scaled(n, kNsPerMinute);
}

Vtl15CmtDateTimeSpan Vtl15CmtDateTimeSpan::fromHours(quint64 n)
{
    return scaled(n, kNsPerHour);
}

Vtl15CmtDateTimeSpan Vtl15CmtDateTimeSpan::fromDays(quint64 n)
{
    return scaled(n, kNsPerDay);
}

Vtl15CmtDateTimeSpan& Vtl15CmtDateTimeSpan::operator+=(Vtl15CmtDateTimeSpan other)
{
    // Compared with the room left before adding, since the sum could wrap to a small span.
    m_ns = other.m_ns > kSaturatedNs - m_ns ? kSaturatedNs : m_ns + other.m_ns;
    return *this;
}

Vtl15CmtDateTimeSpan& Vtl15CmtDateTimeSpan::operator-=(Vtl15CmtDateTimeSpan other)
{
    m_ns = other.m_ns > m_ns ? 0 : m_ns - other.m_ns;
    return *this;
}

QString Vtl15CmtDateTimeSpan::toShortString() const
{
    // A span of 0 is shown as the word for everything, not as a zero duration.
    if (m_ns == 0)
        return translated(QT_TRANSLATE_NOOP("QObject", "All"));

    // Indexed by Part, so the order must match the enum. The table holds the source texts only;
    // unitText looks up the translation at each use.
    static const std::array<const char*, Part_Count> kUnits = {
        QT_TRANSLATE_NOOP("QObject", "%1w "),
        QT_TRANSLATE_NOOP("QObject", "%1d "),
        QT_TRANSLATE_NOOP("QObject", "%1h "),
        QT_TRANSLATE_NOOP("QObject", "%1min "),
        QT_TRANSLATE_NOOP("QObject", "%1s "),
        QT_TRANSLATE_NOOP("QObject", "%1ms "),
        QT_TRANSLATE_NOOP("QObject", "%1TRANSLATE_micro_s "),
        QT_TRANSLATE_NOOP("QObject", "%1ns ")};

    const Parts p = partsOf(m_ns);
    QString text;
    for (int i = 0; i < Part_Count; ++i) {
        bool write = p[i] != 0;
        // A zero between written parts is written too, down to the microseconds; nanoseconds
        // alone never pull a zero in.
        if (!write && i > Part_Weeks && i < Part_Us) {
            // A zero needs a non-zero part on both sides: 1 h and 5 s gives 1h 0min 5s, while 1 h
            // and 5 ns gives 1h 5ns.
            bool larger = false;
            for (int j = 0; j < i; ++j)
                larger = larger || p[j] != 0;
            bool smaller = false;
            for (int j = i + 1; j <= Part_Us; ++j)
                smaller = smaller || p[j] != 0;
            write = larger && smaller;
        }
        if (write)
            text += unitText(kUnits[i], p[i]);
    }
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString Vtl15CmtDateTimeSpan::toString(SpanFormat format) const
{
    // The column formats leave before the rounding, so they show single nanoseconds.
    if (format == SpanFormat_Columns || format == SpanFormat_ColumnsNonZero)
        return columnsText(m_ns, format == SpanFormat_ColumnsNonZero);

    // Nearest 100 ns; a count so close to all ones that the rounding would wrap rounds down.
    const quint64 half = kDisplayResolutionNs / 2;
    // Rounding comes before the split so that it can carry: 59.99999996 s becomes 1 minute and 0
    // seconds.
    const quint64 roundedNs = m_ns > kSaturatedNs - half
        ? m_ns / kDisplayResolutionNs * kDisplayResolutionNs
        : (m_ns + half) / kDisplayResolutionNs * kDisplayResolutionNs;
    const Parts p = partsOf(roundedNs);

    static const std::array<const char*, Part_Seconds> kPrefixUnits = {
        QT_TRANSLATE_NOOP("QObject", "w "), QT_TRANSLATE_NOOP("QObject", "d "),
        QT_TRANSLATE_NOOP("QObject", "h "), QT_TRANSLATE_NOOP("QObject", "short_minute")};

    QString text;
    int first = Part_Weeks;
    // Skips leading zero parts, but once one part is written the smaller ones down to the minutes
    // follow even when zero: 1 day and 5 minutes includes 0h. Below one minute there is no prefix.
    while (first < Part_Seconds && p[first] == 0)
        ++first;
    for (int i = first; i < Part_Seconds; ++i)
        text += QString::number(p[i]) + translated(kPrefixUnits[i]);

    switch (format) {
    case SpanFormat_Units:
    case SpanFormat_UnitsNonZero: {
        if (p[Part_Seconds] != 0)
            text += unitText(QT_TRANSLATE_NOOP("QObject", "%1s "), p[Part_Seconds]);
        if (p[Part_Ms] != 0)
            text += unitText(QT_TRANSLATE_NOOP("QObject", "%1ms "), p[Part_Ms]);
        if (p[Part_Us] != 0)
            text += unitText(QT_TRANSLATE_NOOP("QObject", "%1TRANSLATE_micro_s "), p[Part_Us]);
        const bool allSmallZero =
            p[Part_Seconds] == 0 && p[Part_Ms] == 0 && p[Part_Us] == 0 && p[Part_Ns] == 0;
        // SpanFormat_Units writes 0ns when nothing below the minutes is left, so a span of 0 still
        // has a text; SpanFormat_UnitsNonZero gives an empty one.
        if (p[Part_Ns] != 0 || (format == SpanFormat_Units && allSmallZero))
            text += unitText(QT_TRANSLATE_NOOP("QObject", "%1ns"), p[Part_Ns]);
        break;
    }
    case SpanFormat_SecondsMs:
        // Milliseconds are cut, not rounded: 1.9996 s shows 1.999.
        text += QString::number(p[Part_Seconds]) + QLatin1Char('.') + threeDigits(p[Part_Ms])
            + secondsOfDuration();
        break;
    case SpanFormat_WholeSeconds:
        text += QString::number(p[Part_Seconds]) + secondsOfDuration();
        break;
    case SpanFormat_Default:
    case SpanFormat_Seconds:
    default:
        text += QString::number(p[Part_Seconds]);
        // The fraction appears only for non-zero milliseconds, so 2.0005 s shows as 2 with the
        // unit. Unknown format values end up here too.
        if (p[Part_Ms] != 0)
            text += QLatin1Char('.') + threeDigits(p[Part_Ms]);
        text += secondsOfDuration();
        break;
    }
    return text;
}

} // namespace Vtl15
