/*
 * Lays a calculated daily summary out as a table with one row per day: the date first, then a
 * minimum and a maximum column for each reader column. The day list and the statistics stay in the
 * shared calculated object, and this class only maps shown columns to reader columns and formats
 * the results. The derived forms call headerFor() and cellFor() with their own styles.
 */
#include "Vtl15CmaAggregatedDataSummarize.h"

#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmaAggregatedDataSummarizeCalculated.h"
#include "Vtl15IestTableReader.h"

#include <limits>

namespace Vtl15 {

namespace {

// Lets the constructor pass a null reader to the base class when there is no calculated summary.
std::shared_ptr<Vtl15IestTableReader>
readerOf(const std::shared_ptr<Vtl15CmaAggregatedDataSummarizeCalculated>& calculated)
{
    return calculated ? calculated->reader() : nullptr;
}

} // namespace

// The base class is initialised before m_calculated, so the reader and the time shift are read
// from the argument before it is moved away.
Vtl15CmaAggregatedDataSummarize::Vtl15CmaAggregatedDataSummarize(
    std::shared_ptr<Vtl15CmaAggregatedDataSummarizeCalculated> calculated, int subscriptIndex,
    int powerPrefixCode, int energyPrefixCode, bool digitLimitedMode, QObject* parent)
    : Vtl15CmaAggregatedDataBase(readerOf(calculated), calculated ? calculated->timeShift() : 0,
                                 calculated ? calculated->timeShiftMode() : 0, subscriptIndex,
                                 powerPrefixCode, energyPrefixCode, digitLimitedMode, false, false,
                                 parent)
    , m_calculated(std::move(calculated))
{
}

Vtl15CmaAggregatedDataSummarize::~Vtl15CmaAggregatedDataSummarize() = default;

int Vtl15CmaAggregatedDataSummarize::rowCount() const
{
    return m_calculated ? m_calculated->dayCount() : 0;
}

// Three reader columns give 2 * 3 + 1 = 7 columns; without a reader only the date column remains.
int Vtl15CmaAggregatedDataSummarize::columnCount(int) const
{
    return 2 * (reader() ? reader()->columnCount() : 0) + 1;
}

int Vtl15CmaAggregatedDataSummarize::readerRowCount() const
{
    return reader() ? reader()->rowCount() : 0;
}

// Columns 1 and 2 are the minimum and maximum of reader column 0, columns 3 and 4 those of reader
// column 1. Column 0 would come out as a maximum, so callers must deal with the date first.
int Vtl15CmaAggregatedDataSummarize::statisticOf(int column) const
{
    return column % 2 == 1 ? Vtl15CmaAggregatedDataSummarizeCalculated::kMinimum
                           : Vtl15CmaAggregatedDataSummarizeCalculated::kMaximum;
}

Vtl15CmtDateTime Vtl15CmaAggregatedDataSummarize::rowDateTime(int row) const
{
    return m_calculated ? Vtl15CmtDateTime::fromQDate(m_calculated->dayAt(row))
                        : Vtl15CmtDateTime();
}

QString Vtl15CmaAggregatedDataSummarize::headerFor(int column, int nameStyle, int unitMode) const
{
    if (column == 0)
        return tr("Date");
    const int readerIndex = readerColumnOf(column);
    if (!reader() || column < 0 || readerIndex >= reader()->columnCount())
        return QString();
    QString title = columnTitle(reader()->columnValueType(readerIndex), nameStyle, unitMode);
    const QString word = statisticOf(column) == Vtl15CmaAggregatedDataSummarizeCalculated::kMaximum
        ? tr("short_maximum")
        : tr("short_minimum");
    // The word goes in front of the unit: with "max" as the word, "U [V]" becomes "U (max) [V]",
    // and a title without a bracket becomes "U(max)".
    const int bracket = title.indexOf(QLatin1Char('['));
    if (bracket >= 0)
        title.insert(bracket, QStringLiteral("(%1) ").arg(word));
    else
        title += QStringLiteral("(%1)").arg(word);
    return title;
}

double Vtl15CmaAggregatedDataSummarize::statisticValue(int row, int column) const
{
    if (!m_calculated)
        return std::numeric_limits<double>::quiet_NaN();
    return m_calculated->value(row, readerColumnOf(column), statisticOf(column));
}

QString Vtl15CmaAggregatedDataSummarize::cellFor(int row, int column) const
{
    if (!m_calculated)
        return QString();
    if (column == 0) {
        return Vtl15CegDateTimeFormater::format(
            Vtl15CmtDateTime::fromQDate(m_calculated->dayAt(row)),
            Vtl15CegDateTimeFormater::DateTimeFormat_Date);
    }
    const int readerIndex = readerColumnOf(column);
    if (!reader() || column < 0 || readerIndex >= reader()->columnCount())
        return QString();
    return formatDisplayValue(reader()->columnValueType(readerIndex),
                              float(statisticValue(row, column)));
}

} // namespace Vtl15
