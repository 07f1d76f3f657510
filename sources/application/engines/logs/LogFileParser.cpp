/*
 * Turns the text of an analyzer log into four lists of measurement periods, one per point. parse()
 * cuts the text into lines, parseLine() reads a line into an Entry without touching the lists, and
 * apply() plays that entry onto the list of each point it addresses. Within a list only the last
 * period can be open, so apply() works as a state machine on that last element. The getters copy
 * out what parse() left, even after it failed.
 */
#include "LogFileParser.h"

#include "LogCodes.h"
#include "LogsLogging.h"

#include <QtCore/QDebug>
#include <QtCore/QRegularExpression>

namespace Vtl {

namespace {

// Nanoseconds an "M09" start is moved back: the analyzer writes that line two seconds late.
constexpr quint64 kLateStartShiftNs = 2000000000ull;
// Reason of the start line that is written late.
constexpr quint8 kLateStartReason = 4;
// Reason of a stop by the application.
constexpr quint8 kApplicationStopReason = 5;

static_assert(LogFileParser::kReasonNone == LogCodes::kNoCause,
              "a line without a cause carries the cause table's no-cause value");

// Stop reasons after which the next start counts as a start after a power failure.
bool endsByPowerLoss(quint8 stopReason)
{
    return stopReason == 9 || stopReason == 10 || stopReason == 11;
}

} // namespace

LogFileParser::Entry LogFileParser::parseLine(const QString& rawLine)
{
    // After the code and the point digit come date and time; the dot and the milliseconds may be
    // missing, but the space before the text may not. "M012 2024-03-05 10:20:30 x" gives code M01,
    // digit 2 and no milliseconds, which are read as 0.
    static const QRegularExpression linePattern(QStringLiteral(
        "([A-Z][0-9]{2})([0-9]) ([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})"
        "(?:\\.)?([0-9]{3})? (.*)"));
    static const QRegularExpression probePattern(
        QStringLiteral("Info: Current probes: ([0-9]{1,2}), (.*)"));

    Entry entry;
    const QRegularExpressionMatch match = linePattern.match(rawLine.trimmed());
    // No point index is set yet, so parse() applies an unreadable or blank line to no list.
    if (!match.hasMatch())
        return entry;

    const std::string code = match.captured(1).toStdString();
    entry.kind = LogCodes::recordKindOf(code);

    Vtl15::Vtl15CmtDateTime time;
    time.setDateTime(quint16(match.captured(3).toUInt()), quint8(match.captured(4).toUInt()),
                     quint8(match.captured(5).toUInt()), quint8(match.captured(6).toUInt()),
                     quint8(match.captured(7).toUInt()), quint8(match.captured(8).toUInt()),
                     quint16(match.captured(9).toUInt()));
    entry.time = time;

    const int pointNumber = match.captured(2).toInt();
    // A valid number goes to its own list, so 3 gives index 2. A digit that names no point
    // addresses the four lists together.
    if (Vtl15::Vtl15CmgMeasurementPointNumber::isValidNumber(pointNumber)) {
        entry.pointIndexes = {pointNumber - 1};
    } else {
        for (int i = 0; i < kPointCount; ++i)
            entry.pointIndexes.append(i);
    }

    if (entry.kind == Kind_ApplicationStop) {
        entry.reason = kApplicationStopReason;
    } else if (entry.kind == Kind_Start || entry.kind == Kind_Stop) {
        entry.reason = LogCodes::recordChannelOf(code);
        // The shift turns 10:00:05 into 10:00:03. The comparison keeps the unsigned subtraction
        // from wrapping for a time under two seconds.
        if (entry.kind == Kind_Start && entry.reason == kLateStartReason
            && entry.time.nanoseconds() >= kLateStartShiftNs)
            entry.time = Vtl15::Vtl15CmtDateTime(entry.time.nanoseconds() - kLateStartShiftNs);
    } else if (entry.kind == Kind_Probes) {
        const QRegularExpressionMatch probes = probePattern.match(match.captured(10));
        if (probes.hasMatch())
            entry.probeType = quint8(probes.captured(1).toUInt());
    }
    return entry;
}

bool LogFileParser::apply(const Entry& entry, Periods& list)
{
    switch (entry.kind) {
    case Kind_Start: {
        // A start while the last period still runs discards the whole list, closed periods
        // included. The period appended below is therefore the one open period.
        if (list.isEmpty() || list.last().isOpen())
            list.clear();
        // Begin counts as inside and end as outside: after 10:00 to 11:00 a start at 10:30 fails,
        // one at 11:00 is accepted.
        for (const Period& period : qAsConst(list)) {
            if (period.begin <= entry.time && entry.time < period.end)
                return false;
        }
        Period period;
        period.begin = entry.time;
        // The previous period decides here: if it stopped with 9, 10 or 11, this start gets 13 in
        // place of its own reason.
        period.startReason = !list.isEmpty() && endsByPowerLoss(list.last().stopReason)
            ? kReasonAfterPowerFailure
            : entry.reason;
        list.append(period);
        return true;
    }
    case Kind_Stop:
        if (list.isEmpty() || !list.last().isOpen() || entry.time < list.last().begin)
            return false;
        list.last().end = entry.time;
        list.last().stopReason = entry.reason;
        return true;
    case Kind_ApplicationStop:
    case Kind_Probes:
        // Lines that address the four points also reach idle ones, so unlike a plain stop they
        // contradict nothing there.
        if (list.isEmpty() || !list.last().isOpen())
            return true;
        if (entry.time < list.last().begin)
            return false;
        if (entry.kind == Kind_ApplicationStop) {
            list.last().end = entry.time;
            list.last().stopReason = entry.reason;
        } else {
            list.last().probeType = entry.probeType;
        }
        return true;
    case Kind_Erase:
        if (!list.isEmpty() && !list.last().isOpen())
            list.clear();
        return true;
    default: return true;
    }
}

Vtl15::Status LogFileParser::parse(const QByteArray& bytes)
{
    // LogFileImport parses twice with one parser, so periods of a failed first log must not mix
    // with those of the recovered copy.
    for (Periods& list : m_periods)
        list.clear();
    if (bytes.isEmpty())
        return Vtl15::Status_NotFound;

    // The text ends at the first NUL byte: the analyzer pads its log file.
    const int nul = bytes.indexOf('\0');
    const QString text = QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]")));
    for (const QString& line : lines) {
        const Entry entry = parseLine(line);
        for (int index : entry.pointIndexes) {
            if (!apply(entry, m_periods[size_t(index)])) {
                qCDebug(lcLogs) << "inconsistent log line:" << line;
                return Vtl15::Status_Analysis_DataError;
            }
        }
    }

    for (int index = 0; index < int(m_periods.size()); ++index) {
        const Periods& list = m_periods[size_t(index)];
        if (m_presentPoints.contains(index) && list.isEmpty())
            return Vtl15::Status_Analysis_DataError;
        for (const Period& period : list) {
            if (period.isOpen())
                return Vtl15::Status_Analysis_DataError;
        }
    }
    return Vtl15::Status_Ok;
}

LogFileParser::Periods
LogFileParser::periods(const Vtl15::Vtl15CmgMeasurementPointNumber& point) const
{
    return point.isValid() ? m_periods[size_t(point.index())] : Periods();
}

LogFileParser::Periods LogFileParser::periods(int listIndex) const
{
    if (listIndex < 0 || listIndex >= int(m_periods.size()))
        return Periods();
    return m_periods[size_t(listIndex)];
}

LogFileParser::Periods
LogFileParser::periodsInRange(int listIndex, const Vtl15::Vtl15CmtDateTimeRange& range) const
{
    Periods found;
    const Periods all = periods(listIndex);
    for (const Period& period : all) {
        Vtl15::Vtl15CmtDateTime begin = period.begin;
        if (period.end < begin) {
            qWarning().noquote() << " rFrom:" << begin.toLogString() << ">"
                                 << " rTo:" << period.end.toLogString();
            // Only the local copy moves; the period appended below keeps its own begin.
            begin = period.end;
        }
        if (Vtl15::Vtl15CmtDateTimeRange(begin, period.end).intersects(range))
            found.append(period);
    }
    return found;
}

} // namespace Vtl
