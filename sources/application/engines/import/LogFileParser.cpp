/*
 * Turns log text into a list of periods for each measurement point. Each line is parsed into an
 * entry with the help of the code table, the entry is applied to the list of every point it names,
 * and the finished lists are checked at the end. Lines that do not match the pattern are skipped,
 * whereas an entry that contradicts a list stops the parse. The lists are the only state kept;
 * after an error they still hold what was applied so far, so read them only after Status_Ok.
 */
#include "LogFileParser.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace Vtl {

using namespace Vtl15;

namespace {

// A row left at its defaults makes apply leave the periods alone.
struct CodeRow
{
    quint8 kind = LogFileParser::Kind_Ignored;
    quint8 reason = LogFileParser::kNoReason;
};

// The line codes: what each reports, and the start or stop reason it carries.
const Vtl15CmgMap<QString, CodeRow>& codes()
{
    using P = LogFileParser;
    // M16 to M18 carry the reasons 9 to 11, which apply treats as resuming, so renumbering them
    // means changing kFirstResumingStop and kLastResumingStop as well.
    static const Vtl15CmgMap<QString, CodeRow> table = Vtl15CmgMap<QString, CodeRow>()
        << qMakePair(QStringLiteral("M01"), CodeRow{P::Kind_Start, 0})
        << qMakePair(QStringLiteral("M02"), CodeRow{P::Kind_Start, 1})
        << qMakePair(QStringLiteral("M03"), CodeRow{P::Kind_Start, 2})
        << qMakePair(QStringLiteral("M04"), CodeRow{P::Kind_Start, 3})
        << qMakePair(QStringLiteral("M05"), CodeRow{P::Kind_Start, P::kNoReason})
        << qMakePair(QStringLiteral("M06"), CodeRow{P::Kind_Start, P::kNoReason})
        << qMakePair(QStringLiteral("M07"), CodeRow{P::Kind_Start, P::kNoReason})
        << qMakePair(QStringLiteral("M08"), CodeRow{P::Kind_Start, P::kNoReason})
        << qMakePair(QStringLiteral("M09"), CodeRow{P::Kind_Start, 4})
        << qMakePair(QStringLiteral("M11"), CodeRow{P::Kind_Stop, 5})
        << qMakePair(QStringLiteral("M12"), CodeRow{P::Kind_Stop, 6})
        << qMakePair(QStringLiteral("M13"), CodeRow{P::Kind_Stop, 7})
        << qMakePair(QStringLiteral("M14"), CodeRow{P::Kind_Stop, P::kNoReason})
        << qMakePair(QStringLiteral("M15"), CodeRow{P::Kind_Stop, 8})
        << qMakePair(QStringLiteral("M16"), CodeRow{P::Kind_Stop, 9})
        << qMakePair(QStringLiteral("M17"), CodeRow{P::Kind_Stop, 10})
        << qMakePair(QStringLiteral("M18"), CodeRow{P::Kind_Stop, 11})
        << qMakePair(QStringLiteral("M19"), CodeRow{P::Kind_Stop, 12})
        << qMakePair(QStringLiteral("A00"), CodeRow{P::Kind_Alarm, 5})
        << qMakePair(QStringLiteral("I35"), CodeRow{P::Kind_Probes, P::kNoReason})
        << qMakePair(QStringLiteral("I15"), CodeRow{P::Kind_Erase, P::kNoReason});
    return table;
}

// A start for the scheduled restart (reason 4) is logged 2 s after the analyzer began.
constexpr quint64 kScheduledStartLeadNs = 2000000000ULL;
// Stop reasons after which the next start resumes the same measurement.
constexpr quint8 kFirstResumingStop = 9;
constexpr quint8 kLastResumingStop = 11;

} // namespace

bool LogFileParser::Period::operator==(const Period& other) const
{
    return begin == other.begin && end == other.end && startReason == other.startReason
        && stopReason == other.stopReason && probeType == other.probeType;
}

bool LogFileParser::parseLine(const QString& line, Entry& entry)
{
    // Group 1 is the code, 2 the point digit, 3 to 9 the time and 10 the text: "M012 ..." is code
    // M01 for point 2. The milliseconds may be missing; their group is then empty and converts to
    // 0.
    static const QRegularExpression pattern(QStringLiteral(
        "([A-Z][0-9]{2})([0-9]) ([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})"
        "(?:\\.)?([0-9]{3})? (.*)"));
    static const QRegularExpression probes(
        QStringLiteral("Info: Current probes: ([0-9]{1,2}), (.*)"));
    // Trimming also removes the carriage return that splitting at line feeds leaves on CRLF text.
    const QRegularExpressionMatch match = pattern.match(line.trimmed());
    if (!match.hasMatch())
        return false;
    const CodeRow row = codes().value(match.captured(1));
    entry.kind = row.kind;
    entry.time.setDateTime(quint16(match.captured(3).toUInt()), quint8(match.captured(4).toUInt()),
                           quint8(match.captured(5).toUInt()), quint8(match.captured(6).toUInt()),
                           quint8(match.captured(7).toUInt()), quint8(match.captured(8).toUInt()),
                           quint16(match.captured(9).toUInt()));
    const int number = match.captured(2).toInt();
    entry.pointIndexes.clear();
    // A valid number names one point and is stored as an index, 2 becoming 1. With any other digit
    // the entry goes to all four points.
    if (Vtl15CmgMeasurementPointNumber::isValidNumber(number)) {
        entry.pointIndexes.append(number - 1);
    } else {
        for (int index = 0; index < kPointCount; ++index)
            entry.pointIndexes.append(index);
    }
    // The caller reuses one Entry for all lines, so these fields must be reset or a line would
    // inherit the reason or probe of an earlier one.
    entry.reason = kNoReason;
    entry.probe = 0;
    if (entry.kind == Kind_Alarm) {
        entry.reason = 5;
    } else if (entry.kind == Kind_Start || entry.kind == Kind_Stop) {
        entry.reason = row.reason;
        // The subtraction is unsigned, so the comparison keeps it from wrapping around. An M09
        // line stamped 10:00:02 gives a start at 10:00:00.
        if (entry.kind == Kind_Start && entry.reason == 4
            && entry.time.nanoseconds() > kScheduledStartLeadNs)
            entry.time.setNanoseconds(entry.time.nanoseconds() - kScheduledStartLeadNs);
    } else if (entry.kind == Kind_Probes) {
        const QRegularExpressionMatch probe = probes.match(match.captured(10));
        if (probe.hasMatch())
            entry.probe = quint8(probe.captured(1).toUInt());
    }
    return true;
}

// Only the last period of a list can be open, because a start appends only to an empty list or
// after a closed period. The other cases rely on this and look at the last period alone. False
// means that the entry contradicts the list.
bool LogFileParser::apply(const Entry& entry, QList<Period>& periods)
{
    switch (entry.kind) {
    case Kind_Start: {
        // A start while a period is open drops the point's whole list, earlier closed periods
        // included, and the new period becomes its first.
        if (periods.isEmpty() || periods.last().isOpen())
            periods.clear();
        // The begin belongs to a period and the end does not: after a period from 10:00 to 11:00,
        // a start at 11:00 is accepted and one at 10:59 is refused.
        for (const Period& period : periods) {
            if (period.begin <= entry.time && entry.time < period.end)
                return false;
        }
        Period period;
        period.begin = entry.time;
        // The previous stop overrides the reason of the start line: after stop reason 10, an M01
        // start gets 13 instead of 0.
        const bool resumed = !periods.isEmpty() && periods.last().stopReason >= kFirstResumingStop
            && periods.last().stopReason <= kLastResumingStop;
        period.startReason = resumed ? kResumedReason : entry.reason;
        periods.append(period);
        return true;
    }
    case Kind_Stop:
        // A stop needs an open period. One at the very time of the begin is accepted and gives a
        // period of zero length.
        if (periods.isEmpty() || !periods.last().isOpen() || entry.time < periods.last().begin)
            return false;
        periods.last().end = entry.time;
        periods.last().stopReason = entry.reason;
        return true;
    case Kind_Alarm:
    case Kind_Probes:
        // Unlike a stop, an alarm or probe line outside a period is no contradiction and has no
        // effect.
        if (periods.isEmpty() || !periods.last().isOpen())
            return true;
        if (entry.time < periods.last().begin)
            return false;
        if (entry.kind == Kind_Alarm) {
            periods.last().end = entry.time;
            periods.last().stopReason = entry.reason;
        } else {
            // A later probe line replaces an earlier one, so a period keeps the last value
            // reported while it was open.
            periods.last().probeType = entry.probe;
        }
        return true;
    case Kind_Erase:
        // An erase during an open period leaves the list untouched.
        if (!periods.isEmpty() && !periods.last().isOpen())
            periods.clear();
        return true;
    default: return true;
    }
}

Status LogFileParser::parse(const QByteArray& bytes,
                            const QList<Vtl15CmgMeasurementPointNumber>& presentPoints)
{
    // Clearing comes before the check for empty bytes, so that Status_NotFound does not leave the
    // periods of an earlier parse behind.
    for (QList<Period>& periods : m_periods)
        periods.clear();
    if (bytes.isEmpty())
        return Status_NotFound;
    const int end = bytes.indexOf('\0');
    const QString text = QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
    Entry entry;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!parseLine(line, entry))
            continue;
        // One contradicting point fails the whole log. Points of lower index in the same entry
        // have already been changed by then.
        for (const int index : entry.pointIndexes) {
            if (!apply(entry, m_periods[std::size_t(index)]))
                return Status_Analysis_DataError;
        }
    }
    for (std::size_t index = 0; index < m_periods.size(); ++index) {
        const QList<Period>& periods = m_periods[index];
        for (const Period& period : periods) {
            if (period.isOpen())
                return Status_Analysis_DataError;
        }
        // Only the listed points must have a period; an open period is an error for every point.
        for (const Vtl15CmgMeasurementPointNumber& point : presentPoints) {
            if (point.index() == int(index) && periods.isEmpty())
                return Status_Analysis_DataError;
        }
    }
    return Status_Ok;
}

QList<LogFileParser::Period>
LogFileParser::periods(const Vtl15CmgMeasurementPointNumber& point) const
{
    // An invalid point has no usable index into the array, so it gets an empty list.
    if (!point.isValid())
        return {};
    return m_periods[std::size_t(point.index())];
}

Vtl15CmtDateTime LogFileParser::lastPeriodEnd() const
{
    Vtl15CmtDateTime latest;
    for (const QList<Period>& periods : m_periods) {
        if (!periods.isEmpty() && latest < periods.last().end)
            latest = periods.last().end;
    }
    return latest;
}

} // namespace Vtl
