/*
 * Turns the rows of a table reader into header and cell texts. Shown column 0 is the time;
 * readerColumn() maps the others to reader-space indices, in which the extra columns are numbered
 * on from the reader's own count. The constructor fixes the leading status columns and the extra
 * indices, and the later lookups rest on both. Cells come from a shared reader with a cursor, so a
 * row must be sought before its values or its flag are read.
 */
#include "Vtl15CmaAggregatedData.h"

#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15IestTableReader.h"
#include "Vtl15IestWaveformReader.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

// The extra-column flags in the order their columns follow the reader's.
constexpr int kExtraColumnFlags[] = {Vtl15CmaAggregatedData::kOscillogramColumn,
                                     Vtl15CmaAggregatedData::kOscillogramSColumn};

bool isLeadingSpecialType(MeasureType type)
{
    return type == MTTimeFlags || type == MTFlickerFlags;
}

MeasureType measureTypeOf(Vtl15IestTableReader& reader, int column)
{
    return reader.columnValueType(column).valueType().measureType();
}

// The quantity whose oscillograms mark the extra columns.
Vtl15CmgValueType oscillogramMarkType()
{
    return Vtl15CmgValueType(0, 254, Vtl15CmgValueType::kValueMinimum, 7, false, false);
}

} // namespace

Vtl15CmaAggregatedData::Vtl15CmaAggregatedData(std::shared_ptr<Vtl15IestTableReader> reader,
                                               std::shared_ptr<Vtl15IestWaveformReader> waveforms,
                                               int extraColumnMask, bool flagTimeMode,
                                               qint64 timeShift, int timeShiftMode,
                                               int subscriptIndex, int powerPrefixCode,
                                               int energyPrefixCode, bool digitLimitedMode,
                                               bool removeGroupSeparators, bool aggregationCheck,
                                               int fastStreamMode, QObject* parent)
    : Vtl15CmaAggregatedDataBase(std::move(reader), timeShift, timeShiftMode, subscriptIndex,
                                 powerPrefixCode, energyPrefixCode, digitLimitedMode,
                                 removeGroupSeparators, aggregationCheck, parent)
    , m_waveforms(std::move(waveforms))
    , m_flagTimeMode(flagTimeMode)
    , m_fastStreamMode(fastStreamMode)
{
    // The constructor's parameter has been moved into the base by now, so the scan asks
    // this->reader(). Without a reader the count is 0 and the loop body never runs.
    const int columns = readerColumnCount();
    while (m_leadingCount < columns
           && isLeadingSpecialType(measureTypeOf(*this->reader(), m_leadingCount))) {
        // Only an unbroken run at the front counts; a status column after the first other column
        // stays among the shown ones.
        ++m_leadingCount;
    }
    if (extraColumnMask != 0) {
        for (int flag : kExtraColumnFlags) {
            // The map's size before the insertion is the offset: with 10 reader columns, mask 3
            // gives flag 2 index 10 and flag 1 index 11, while mask 1 gives flag 1 index 10.
            if ((extraColumnMask & flag) == flag)
                m_extraColumns.insert(flag, columns + m_extraColumns.size());
        }
    }
}

Vtl15CmaAggregatedData::~Vtl15CmaAggregatedData() = default;

QString Vtl15CmaAggregatedData::flagPrefix()
{
    return QStringLiteral("f ");
}

int Vtl15CmaAggregatedData::readerColumnCount() const
{
    return reader() ? reader()->columnCount() : 0;
}

Vtl15CmtDateTime Vtl15CmaAggregatedData::rowDateTime(int row) const
{
    // Although the method is const, this moves the shared reader's cursor to the row.
    return reader() ? shifted(reader()->seekToIndex(row)) : Vtl15CmtDateTime();
}

Vtl15CmtDateTime Vtl15CmaAggregatedData::rowBegin(int row) const
{
    if (!reader())
        return Vtl15CmtDateTime();
    const Vtl15CmtDateTime end = reader()->seekToIndex(row);
    if (!end.isValid())
        return end;
    const qint64 duration = reader()->rowDuration().nanoseconds();
    // Going back by at most one less than the end's own count keeps the unsigned subtraction from
    // wrapping: an end of 5 with a duration of 10 gives 1, not a huge time.
    const quint64 back =
        duration > 0 ? std::min(quint64(duration), end.nanoseconds() - 1) : quint64(0);
    // The shift is added once, after the step back, because end is still in the reader's time.
    return shifted(Vtl15CmtDateTime(end.nanoseconds() - back));
}

Vtl15CmtDateTimeRange Vtl15CmaAggregatedData::dateTimeRange() const
{
    const Vtl15CmtDateTimeRange range = Vtl15CmaAggregatedDataBase::dateTimeRange();
    if (rowCount() <= 0)
        return range;
    const Vtl15CmtDateTime first = rowBegin(0);
    // The base range stands when the first row gives no valid begin or when the range already
    // starts at or before it.
    if (!first.isValid() || (range.begin().isValid() && range.begin() <= first))
        return range;
    // The larger of the two ends is taken so that the range never ends before its new begin.
    return Vtl15CmtDateTimeRange(first, std::max(range.end(), first));
}

int Vtl15CmaAggregatedData::readerColumn(int column) const
{
    // With two leading columns, shown column 1 is reader index 2. Column 0 has no index of its
    // own, so callers must rule it out.
    return column + m_leadingCount - 1;
}

bool Vtl15CmaAggregatedData::isExtraColumn(int readerIndex) const
{
    return extraColumnFlag(readerIndex) != 0;
}

int Vtl15CmaAggregatedData::extraColumnFlag(int readerIndex) const
{
    // The map is keyed by flag, so an index has to be searched for among the values.
    for (auto it = m_extraColumns.cbegin(); it != m_extraColumns.cend(); ++it) {
        if (it.value() == readerIndex)
            return it.key();
    }
    return 0;
}

bool Vtl15CmaAggregatedData::isValueColumn(int column) const
{
    // The shown column's own reader-space index tells an extra column, whatever the number of
    // leading status columns.
    return column != 0 && !isExtraColumn(readerColumn(column));
}

int Vtl15CmaAggregatedData::rowCount() const
{
    // -1 means not counted yet. Rows added to the reader after the first call are not seen.
    if (m_rowCountCache < 0)
        m_rowCountCache = reader() ? reader()->rowCount() : 0;
    return m_rowCountCache;
}

int Vtl15CmaAggregatedData::columnCount(int) const
{
    if (m_columnCountCache < 0) {
        // The added 1 is the time column: 10 reader columns, 2 of them leading, and 2 extra ones
        // give 2 + 10 - 2 + 1 = 11.
        m_columnCountCache =
            reader() ? m_extraColumns.size() + readerColumnCount() - m_leadingCount + 1 : 0;
    }
    return m_columnCountCache;
}

QString Vtl15CmaAggregatedData::headerFor(int column, int nameStyle, int unitMode) const
{
    if (column == 0) {
        const QString title = m_flagTimeMode
            ? QCoreApplication::translate("Vtl15::Vtl15CmaAggregatedData", "Flag & time")
            : QCoreApplication::translate("Vtl15::Vtl15CmaAggregatedData", "Time");
        return title + timeZoneSuffix();
    }
    const int index = readerColumn(column);
    // Tested before the upper bound below, since extra indices start at the reader's column count
    // and would otherwise get an empty header.
    if (const int flag = extraColumnFlag(index)) {
        QString title = QCoreApplication::translate("Vtl15::Vtl15CmaAggregatedData", "Oscillogram");
        if (flag == kOscillogramSColumn)
            title += QCoreApplication::translate("Vtl15::Vtl15CmaAggregatedData", " S");
        return title;
    }
    // Also covers a missing reader, whose column count is 0, so reader() is not dereferenced
    // below.
    if (column < 0 || index >= readerColumnCount())
        return QString();
    return columnTitle(reader()->columnValueType(index), nameStyle, unitMode);
}

QString Vtl15CmaAggregatedData::cellFor(int row, int column) const
{
    if (!reader())
        return QString();
    // Kept in the reader's own time: the waveform lookup below uses it unshifted, and only the
    // written time gets the shift.
    const Vtl15CmtDateTime t = reader()->seekToIndex(row);
    if (column == 0) {
        const QString time = Vtl15CegDateTimeFormater::format(
            shifted(t), Vtl15CegDateTimeFormater::DateTimeFormat_Milliseconds);
        if (!m_flagTimeMode)
            return time;
        QString text;
        for (int j = 0; j < m_leadingCount; ++j) {
            // Flicker flags are leading columns too, but their values are not written into the
            // text.
            if (measureTypeOf(*reader(), j) != MTTimeFlags)
                continue;
            const double flags = reader()->value(j);
            // Zero and NaN flags leave no trace. Flags 4 and 0 in a fast-stream row give "f 4 "
            // followed by the time.
            if (flags != 0.0 && !std::isnan(flags))
                text += QString::number(flags, 'g') + QLatin1Char(' ');
        }
        text += time;
        return reader()->rowFlag() ? flagPrefix() + text : text;
    }
    const int index = readerColumn(column);
    if (isExtraColumn(index)) {
        const bool marked = m_waveforms && m_waveforms->isAvailable(oscillogramMarkType(), t);
        return marked ? QStringLiteral("X") : QString();
    }
    return valueCell(row, column, false);
}

QString Vtl15CmaAggregatedData::valueCell(int row, int column, bool raw) const
{
    const int index = readerColumn(column);
    // Extra columns are turned away here as well, because their indices are not below the reader's
    // count.
    if (!reader() || column <= 0 || index >= readerColumnCount())
        return QString();
    reader()->seekToIndex(row);
    const Vtl15CmgValueTypeWithUnit valueType = reader()->columnValueType(index);
    // A value belongs to the row's stream: fast-stream rows show only the fast-stream columns.
    const bool fastStreamColumn = valueType.isShortAlternateAverage(m_fastStreamMode);
    // A value of the other stream becomes NaN and still goes through the formatter, so the
    // formatter decides how such a cell looks.
    const double value = reader()->rowFlag() == fastStreamColumn
        ? reader()->value(index)
        : std::numeric_limits<double>::quiet_NaN();
    return raw ? formatRawValue(valueType, float(value))
               : formatDisplayValue(valueType, float(value));
}

} // namespace Vtl15
