#include "LogFileParser.h"

#include "LogsLogging.h"
#include "Vtl15CmgMap.h"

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

struct CodeRow
{
    quint8 kind = LogFileParser::Kind_Ignored;
    quint8 reason = LogFileParser::kReasonNone;
};

const Vtl15::Vtl15CmgMap<QString, CodeRow>& codeTable()
{
    using K = LogFileParser::Kind;
    constexpr quint8 none = LogFileParser::kReasonNone;
    static const Vtl15::Vtl15CmgMap<QString, CodeRow> table = Vtl15::Vtl15CmgMap<QString, CodeRow>()
        << qMakePair(QStringLiteral("M01"), CodeRow{K::Kind_Start, 0})
        << qMakePair(QStringLiteral("M02"), CodeRow{K::Kind_Start, 1})
        << qMakePair(QStringLiteral("M03"), CodeRow{K::Kind_Start, 2})
        << qMakePair(QStringLiteral("M04"), CodeRow{K::Kind_Start, 3})
        << qMakePair(QStringLiteral("M05"), CodeRow{K::Kind_Start, none})
        << qMakePair(QStringLiteral("M06"), CodeRow{K::Kind_Start, none})
        << qMakePair(QStringLiteral("M07"), CodeRow{K::Kind_Start, none})
        << qMakePair(QStringLiteral("M08"), CodeRow{K::Kind_Start, none})
        << qMakePair(QStringLiteral("M09"), CodeRow{K::Kind_Start, kLateStartReason})
        << qMakePair(QStringLiteral("M11"), CodeRow{K::Kind_Stop, 5})
        << qMakePair(QStringLiteral("M12"), CodeRow{K::Kind_Stop, 6})
        << qMakePair(QStringLiteral("M13"), CodeRow{K::Kind_Stop, 7})
        << qMakePair(QStringLiteral("M14"), CodeRow{K::Kind_Stop, none})
        << qMakePair(QStringLiteral("M15"), CodeRow{K::Kind_Stop, 8})
        << qMakePair(QStringLiteral("M16"), CodeRow{K::Kind_Stop, 9})
        << qMakePair(QStringLiteral("M17"), CodeRow{K::Kind_Stop, 10})
        << qMakePair(QStringLiteral("M18"), CodeRow{K::Kind_Stop, 11})
        << qMakePair(QStringLiteral("M19"), CodeRow{K::Kind_Stop, 12})
        << qMakePair(QStringLiteral("A00"),
                     CodeRow{K::Kind_ApplicationStop, kApplicationStopReason})
        << qMakePair(QStringLiteral("I35"), CodeRow{K::Kind_Probes, none})
        << qMakePair(QStringLiteral("I15"), CodeRow{K::Kind_Erase, none});
    return table;
}

// Stop reasons after which the next start counts as a start after a power failure.
bool endsByPowerLoss(quint8 stopReason)
{
    return stopReason == 9 || stopReason == 10 || stopReason == 11;
}

} // namespace

LogFileParser::Entry LogFileParser::parseLine(const QString& rawLine)
{
    static const QRegularExpression linePattern(QStringLiteral(
        "([A-Z][0-9]{2})([0-9]) ([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})"
        "(?:\\.)?([0-9]{3})? (.*)"));
    static const QRegularExpression probePattern(
        QStringLiteral("Info: Current probes: ([0-9]{1,2}), (.*)"));

    Entry entry;
    const QRegularExpressionMatch match = linePattern.match(rawLine.trimmed());
    if (!match.hasMatch())
        return entry;

    const auto row = codeTable().constFind(match.captured(1));
    const CodeRow code = row != codeTable().constEnd() ? row.value() : CodeRow{};
    entry.kind = code.kind;

    Vtl15::Vtl15CmtDateTime time;
    time.setDateTime(quint16(match.captured(3).toUInt()), quint8(match.captured(4).toUInt()),
                     quint8(match.captured(5).toUInt()), quint8(match.captured(6).toUInt()),
                     quint8(match.captured(7).toUInt()), quint8(match.captured(8).toUInt()),
                     quint16(match.captured(9).toUInt()));
    entry.time = time;

    const int pointNumber = match.captured(2).toInt();
    if (Vtl15::Vtl15CmgMeasurementPointNumber::isValidNumber(pointNumber)) {
        entry.pointIndexes = {pointNumber - 1};
    } else {
        for (int i = 0; i < kPointCount; ++i)
            entry.pointIndexes.append(i);
    }

    if (entry.kind == Kind_ApplicationStop) {
        entry.reason = kApplicationStopReason;
    } else if (entry.kind == Kind_Start || entry.kind == Kind_Stop) {
        entry.reason = code.reason;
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
        if (list.isEmpty() || list.last().isOpen())
            list.clear();
        for (const Period& period : qAsConst(list)) {
            if (period.begin <= entry.time && entry.time < period.end)
                return false;
        }
        Period period;
        period.begin = entry.time;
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
            begin = period.end;
        }
        if (Vtl15::Vtl15CmtDateTimeRange(begin, period.end).intersects(range))
            found.append(period);
    }
    return found;
}

} // namespace Vtl
