#include "ReportsUserGenerator.h"

#include "Vtl15CegDateTimeFormater.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Reports {

namespace {

// The leading flags, date and time columns the writers put in place of an aggregated table's
// flags-and-time columns.
constexpr int kOwnColumns = 3;
constexpr qint64 kNanosecondsPerHour = 3600LL * 1000 * 1000 * 1000;
// The fast-stream mark of an aggregated row's flags-and-time text.
const char kFastStreamToken[] = "f";

// One flag letter: the status bits it stands for (none for the fast-stream mark) and its meaning.
// The bits are those of the analyzer's status values: 0x01, 0x40 and 0x100 events, 0x02 shape
// desynchronisation, 0x04 overflow, 0x08 time desynchronisation, 0x10 clock resynchronisation.
struct FlagLetter
{
    char letter;
    quint32 bits;
    const char* meaning;
};

// In the order of the legend; the letters of a value follow the same order.
const FlagLetter kFlagLetters[] = {
    {'f', 0, QT_TRANSLATE_NOOP("ReportsUserGenerator", "Fast stream data")},
    {'o', 0x04, QT_TRANSLATE_NOOP("ReportsUserGenerator", "A/D overflow")},
    {'r', 0x10, QT_TRANSLATE_NOOP("ReportsUserGenerator", "time resynchronization")},
    {'g', 0x08, QT_TRANSLATE_NOOP("ReportsUserGenerator", "GPS no synchronization")},
    {'p', 0x02, QT_TRANSLATE_NOOP("ReportsUserGenerator", "PLL no synchronization")},
    {'e', 0x01 | 0x40 | 0x100, QT_TRANSLATE_NOOP("ReportsUserGenerator", "event")},
};

QString reportText(const char* source)
{
    return QCoreApplication::translate("ReportsUserGenerator", source);
}

// A time of the report's head, written as the table writes its rows' times.
QString dateTimeText(Vtl15::Vtl15CmtDateTime t)
{
    return Vtl15::Vtl15CegDateTimeFormater::format(
        t, Vtl15::Vtl15CegDateTimeFormater::DateTimeFormat_Milliseconds);
}

QString allFlagLetters()
{
    QString letters;
    for (const FlagLetter& flag : kFlagLetters)
        letters += QLatin1Char(flag.letter);
    return letters;
}

// The letters of a flag value's text (an integer of flag bits); a text that is no such integer is
// kept as it is.
QString lettersOfValue(const QString& value, bool fastStream)
{
    if (value.isEmpty())
        return ReportsUserGenerator::flagLetters(0, fastStream);
    if (value == QLatin1String(kFastStreamToken))
        return ReportsUserGenerator::flagLetters(0, true);
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || number < 0 || number > double(UINT32_MAX) || number != std::floor(number))
        return fastStream ? QLatin1String(kFastStreamToken) + value : value;
    return ReportsUserGenerator::flagLetters(quint32(number), fastStream);
}

} // namespace

ReportsUserGenerator::ReportsUserGenerator(std::shared_ptr<const ITableData> table,
                                           const ReportsDataUser& user,
                                           const ReportAdditionalData& additionalData,
                                           const QLocale& locale)
    : m_table(std::move(table))
    , m_user(user)
    , m_additionalData(additionalData)
    , m_locale(locale)
{
}

ReportsUserGenerator::~ReportsUserGenerator() = default;

QStringList ReportsUserGenerator::headLines() const
{
    const Vtl15::Vtl15CmtDateTimeRange range = timeRange();
    QStringList lines;
    if (!m_user.title().isEmpty())
        lines << m_user.title();
    lines << reportText("Analyzer:");
    lines << reportText("Type:") + QLatin1Char(' ') + m_user.analyzerName();
    lines << reportText("Firmware:") + QLatin1Char(' ') + m_user.firmwareVersion();
    lines << reportText("Serial number:") + QLatin1Char(' ') + m_user.serialNumber();
    lines << reportText("From:") + QLatin1Char(' ') + dateTimeText(range.begin()) + QLatin1Char(' ')
            + reportText("To:") + QLatin1Char(' ') + dateTimeText(range.end());
    // Where the first row's time begins and the last row's time; an empty table has none
    // ("---").
    const int rows = m_table->rowCount();
    const Vtl15::Vtl15CmtDateTime first =
        rows > 0 ? m_table->rowBegin(0) : Vtl15::Vtl15CmtDateTime();
    const Vtl15::Vtl15CmtDateTime last =
        rows > 0 ? m_table->rowDateTime(rows - 1) : Vtl15::Vtl15CmtDateTime();
    lines << reportText("Recording start") + QLatin1String(": ") + dateTimeText(first);
    lines << reportText("Recording stop") + QLatin1String(": ") + dateTimeText(last);
    if (m_table->isEventTable())
        lines << reportText("Number of events:") + QLatin1Char(' ') + m_locale.toString(rows);
    return lines;
}

QStringList ReportsUserGenerator::legendLines(const WrittenColumns& columns) const
{
    bool hasFlags = columns.own > 0;
    for (int column = 0; !hasFlags && column < columns.table; ++column)
        hasFlags = m_table->isEventTable() && m_table->isFlagsColumn(column);
    QStringList lines;
    if (!hasFlags)
        return lines;
    for (const FlagLetter& flag : kFlagLetters)
        lines << reportText("%1 - %2").arg(QString(QLatin1Char(flag.letter)),
                                           reportText(flag.meaning));
    return lines;
}

WrittenColumns ReportsUserGenerator::writtenColumns(int tableColumns, int joinedColumns) const
{
    WrittenColumns columns;
    columns.table = std::max(tableColumns, 0);
    const int fixed = std::min(std::max(m_table->fixedColumnCount(), 0), columns.table);
    if (m_table->isAggregated() && columns.table >= joinedColumns && joinedColumns > 0) {
        columns.own = kOwnColumns;
        columns.joined = joinedColumns;
        columns.fixed = kOwnColumns + std::max(fixed - joinedColumns, 0);
    } else {
        columns.fixed = fixed;
    }
    return columns;
}

QString ReportsUserGenerator::writtenHeader(const WrittenColumns& columns, int column) const
{
    const int tableColumn = columns.tableColumn(column);
    if (tableColumn >= 0) {
        if (m_table->isEventTable() && m_table->isFlagsColumn(tableColumn))
            return allFlagLetters();
        return m_table->headerText(tableColumn);
    }
    // An event table's flags column is headed by the letters of all flags; the flags of an
    // aggregated table's rows are the "Flags" column, as its text form names it.
    switch (column) {
    case 0: return reportText("Flags");
    case 1: return reportText("Date");
    default: break;
    }
    // The time-zone mark: bare UTC, or the shift in hours; no shift is bare UTC too (never
    // "UTC-0"), as the report window shows it.
    QString zone = QStringLiteral(" (UTC");
    const qint64 shift = m_table->timeShift();
    if (m_table->timeShiftMode() != 0 && shift != 0) {
        zone += (shift > 0 ? QLatin1Char('+') : QLatin1Char('-'))
            + QString::number(std::fabs(double(shift)) / double(kNanosecondsPerHour), 'g');
    }
    return reportText("Time") + zone + QLatin1Char(')');
}

QStringList ReportsUserGenerator::writtenRow(const WrittenColumns& columns, int row) const
{
    QStringList cells;
    cells.reserve(columns.count());
    if (columns.own > 0) {
        QStringList joined;
        for (int column = 0; column < columns.joined; ++column)
            joined << m_table->cellText(row, column);
        const FlagsAndTime split = splitFlagsAndTime(joined.join(QLatin1Char(' ')));
        cells << split.flags << split.date << split.time;
    }
    const bool events = m_table->isEventTable();
    for (int column = columns.joined; column < columns.table; ++column) {
        const QString cell = m_table->cellText(row, column);
        cells << (events && m_table->isFlagsColumn(column) ? lettersOfValue(cell.trimmed(), false)
                                                           : cell);
    }
    return cells;
}

QString ReportsUserGenerator::flagLetters(quint32 bits, bool fastStream)
{
    QString letters;
    for (const FlagLetter& flag : kFlagLetters) {
        if (flag.bits == 0 ? fastStream : (bits & flag.bits) != 0)
            letters += QLatin1Char(flag.letter);
    }
    return letters;
}

ReportsUserGenerator::FlagsAndTime ReportsUserGenerator::splitFlagsAndTime(const QString& text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    QStringList tokens = text.split(whiteSpace, Qt::KeepEmptyParts);
    bool fastStream = false;
    if (tokens.size() >= 4 && tokens.first() == QLatin1String(kFastStreamToken)) {
        fastStream = true;
        tokens.removeFirst();
    }
    const int k = tokens.size();
    FlagsAndTime split;
    if (k >= 3) {
        split.flags = lettersOfValue(tokens.first(), fastStream);
        split.date = tokens.at(k - 2);
        split.time = tokens.at(k - 1);
    } else if (k == 2) {
        split.flags = flagLetters(0, fastStream);
        split.date = tokens.at(0);
        split.time = tokens.at(1);
    } else if (k == 1) {
        split.time = tokens.first();
    }
    return split;
}

bool ReportsUserGenerator::rowDone(int row)
{
    const int rows = m_table->rowCount();
    if (rows > 0)
        setProgressValue(double(row + 1) / double(rows));
    return shouldContinue();
}

} // namespace Reports
