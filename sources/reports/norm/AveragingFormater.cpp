/*
 * Turns an averaging code into a display text or a duration by looking it up in one of two static
 * maps, which are built on first use and only read afterwards. The maps are separate because their
 * key sets differ: some codes have a text but no fixed length. Both lookups handle an absent code
 * alike, with a warning and a default-constructed result, so callers get no exception. The text
 * map holds message ids, not translated strings, so translation happens anew on each call.
 */
#include "AveragingFormater.h"

#include "ReportTexts.h"
#include "Vtl15Averaging.h"
#include "Vtl15CmgMap.h"

#include <QtCore/QtGlobal>

namespace Reports {
namespace {

// How the text of one code is made: a fixed msgid, or a number with a unit msgid.
struct TextRow
{
    // Decides the form of the row: toText tests it first and, when it is set, returns without
    // reading number, unit or milli.
    const char* msgid = nullptr;
    int number = 0;
    const char* unit = nullptr;
    // Puts the "short_mili" text directly in front of the unit, with no space between the two.
    bool milli = false;
};

TextRow word(const char* msgid)
{
    return TextRow{msgid, 0, nullptr, false};
}

TextRow numberWithUnit(int number, const char* unit, bool milli = false)
{
    return TextRow{nullptr, number, unit, milli};
}

const Vtl15::Vtl15CmgMap<quint8, TextRow>& textTable()
{
    // Built once, on the first call, and shared by all later ones. The explicit quint8 casts make
    // qMakePair deduce the pair type the map expects. The 120-minute code is worded as 2 hours,
    // while 60 minutes stays in minutes.
    static const Vtl15::Vtl15CmgMap<quint8, TextRow> table = Vtl15::Vtl15CmgMap<quint8, TextRow>()
        << qMakePair(quint8(Vtl15::Averaging_HalfPeriod), word("Half-period"))
        << qMakePair(quint8(Vtl15::Averaging_Period), word("Period"))
        << qMakePair(quint8(Vtl15::Averaging_200ms), numberWithUnit(200, "short_seconds", true))
        << qMakePair(quint8(Vtl15::Averaging_1s), numberWithUnit(1, "short_seconds"))
        << qMakePair(quint8(Vtl15::Averaging_3s), numberWithUnit(3, "short_seconds"))
        << qMakePair(quint8(Vtl15::Averaging_5s), numberWithUnit(5, "short_seconds"))
        << qMakePair(quint8(Vtl15::Averaging_10s), numberWithUnit(10, "short_seconds"))
        << qMakePair(quint8(Vtl15::Averaging_15s), numberWithUnit(15, "short_seconds"))
        << qMakePair(quint8(Vtl15::Averaging_30s), numberWithUnit(30, "short_seconds"))
        << qMakePair(quint8(Vtl15::Averaging_1min), numberWithUnit(1, "long_minutes"))
        << qMakePair(quint8(Vtl15::Averaging_3min), numberWithUnit(3, "long_minutes"))
        << qMakePair(quint8(Vtl15::Averaging_5min), numberWithUnit(5, "long_minutes"))
        << qMakePair(quint8(Vtl15::Averaging_10min), numberWithUnit(10, "long_minutes"))
        << qMakePair(quint8(Vtl15::Averaging_15min), numberWithUnit(15, "long_minutes"))
        << qMakePair(quint8(Vtl15::Averaging_30min), numberWithUnit(30, "long_minutes"))
        << qMakePair(quint8(Vtl15::Averaging_60min), numberWithUnit(60, "long_minutes"))
        << qMakePair(quint8(Vtl15::Averaging_120min), numberWithUnit(2, "short_hours"))
        << qMakePair(quint8(Vtl15::Averaging_Pqa10min), word("PQA10min"))
        << qMakePair(quint8(Vtl15::Averaging_All), word("AAll"))
        << qMakePair(quint8(Vtl15::Averaging_Pqa15min), word("PQA15min"));
    return table;
}

// Durations in milliseconds.
const Vtl15::Vtl15CmgMap<quint8, quint64>& spanTable()
{
    // The constants are 64-bit so that products such as 3 * kSecondMs deduce the map's value type;
    // the longest entry, 120 * kMinuteMs, is 7,200,000.
    constexpr quint64 kSecondMs = 1000;
    constexpr quint64 kMinuteMs = 60 * kSecondMs;
    static const Vtl15::Vtl15CmgMap<quint8, quint64> table = Vtl15::Vtl15CmgMap<quint8, quint64>()
        << qMakePair(quint8(Vtl15::Averaging_200ms), quint64(200))
        << qMakePair(quint8(Vtl15::Averaging_1s), kSecondMs)
        << qMakePair(quint8(Vtl15::Averaging_3s), 3 * kSecondMs)
        << qMakePair(quint8(Vtl15::Averaging_5s), 5 * kSecondMs)
        << qMakePair(quint8(Vtl15::Averaging_10s), 10 * kSecondMs)
        << qMakePair(quint8(Vtl15::Averaging_15s), 15 * kSecondMs)
        << qMakePair(quint8(Vtl15::Averaging_30s), 30 * kSecondMs)
        << qMakePair(quint8(Vtl15::Averaging_1min), kMinuteMs)
        << qMakePair(quint8(Vtl15::Averaging_3min), 3 * kMinuteMs)
        << qMakePair(quint8(Vtl15::Averaging_5min), 5 * kMinuteMs)
        << qMakePair(quint8(Vtl15::Averaging_10min), 10 * kMinuteMs)
        << qMakePair(quint8(Vtl15::Averaging_15min), 15 * kMinuteMs)
        << qMakePair(quint8(Vtl15::Averaging_30min), 30 * kMinuteMs)
        << qMakePair(quint8(Vtl15::Averaging_60min), 60 * kMinuteMs)
        << qMakePair(quint8(Vtl15::Averaging_120min), 120 * kMinuteMs);
    return table;
}

} // namespace

QString AveragingFormater::toText(quint8 code)
{
    // The iterator may be compared with constEnd() of a second textTable() call because both calls
    // return the same static map.
    const auto row = textTable().constFind(code);
    if (row == textTable().constEnd()) {
        qWarning("value not handled in switch %d", int(code));
        return QString();
    }
    if (row->msgid)
        return QStringLiteral("%1").arg(reportText(row->msgid));
    // For 200 ms the parts are "200", a space, then the milli prefix and the seconds unit joined
    // together.
    if (row->milli)
        return QStringLiteral("%1 %2%3")
            .arg(row->number)
            .arg(reportText("short_mili"), reportText(row->unit));
    return QStringLiteral("%1 %2").arg(row->number).arg(reportText(row->unit));
}

QString AveragingFormater::toText(quint8 code, bool plain)
{
    // Unknown codes take this path too, so the warning and the empty text come from the
    // one-argument overload.
    if (plain || code != 1)
        return toText(code);
    constexpr int kHalfPeriodLimitSeconds = 60;
    // Each arg call fills the lowest-numbered markers still left: the two strings take %1 and %2,
    // then the limit takes %3 and the unit %4. Reordering the calls would put the values in the
    // wrong places.
    return QStringLiteral("%1 (%2 %3 %4)")
        .arg(reportText("Half-period"), reportText("short_maximum"))
        .arg(kHalfPeriodLimitSeconds)
        .arg(reportText("short_seconds"));
}

Vtl15::Vtl15CmtDateTimeSpan AveragingFormater::toSpan(quint8 code)
{
    const auto row = spanTable().constFind(code);
    if (row == spanTable().constEnd()) {
        qWarning("Unhandled value %d", int(code));
        return Vtl15::Vtl15CmtDateTimeSpan();
    }
    return Vtl15::Vtl15CmtDateTimeSpan::fromMilliseconds(*row);
}

} // namespace Reports
