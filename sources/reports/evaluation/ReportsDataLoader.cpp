/*
 * Reads columns of a recording's stored tables over the report period, filters the rows by flag
 * bits and by power, and returns plain series, tables keyed by column or power class, counts and
 * events. The bulk reads go through walk, which opens a reader for a column list and hands the
 * rows inside the period to a callback. Column 0 of such a list is normally the time-flags column
 * that acceptsFlags tests, so its position matters. A read that gets no reader returns an empty or
 * zero result instead of an error. No result is kept between calls, so the reads can be made in
 * any order.
 */
#include "ReportsDataLoader.h"

#include "EventSourceMapping.h"
#include "ReportsAdapter.h"
#include "ReportsEvaluationLogging.h"
#include "ReportsMicroinstallationSettings.h"
#include "Vtl15AnalyzerType.h"
#include "Vtl15Averaging.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "Vtl15RegistrationStandardMode.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Vtl15 {
namespace {

// This channel and the value below identify the flags column together with MTTimeFlags.
// timeFlagsColumn builds the column from them and isTimeFlagsColumn compares against them, so both
// must use the same pair.
constexpr quint8 kFlagsChannel = 254;
constexpr qint32 kFlagsValue = 254;
// At this averaging readValues drops a row whose column 0 holds no number. At other averagings
// such a row counts as one with no flag bit set.
constexpr quint8 kSkipEmptyRowsAveraging = Averaging_10s;
// At this averaging valueCounts reads each distinct column once, even when the caller names it
// twice.
constexpr quint8 kSeparateReadAveraging = Averaging_15min;
// The bit that rejects a row in flag mode 1; kBit0 does the same in mode 2.
constexpr int kBit6 = 0x40;
constexpr int kBit0 = 0x01;
constexpr quint64 kSecondNs = 1000000000ull;
// Rows a walk reads at once.
constexpr int kRunRows = 1024;

using Columns = Reports::IReportsGeneralInfo::Columns;

// Missing values arrive as NaN. Infinities pass this test and are kept as values.
bool isNumber(double value)
{
    return !std::isnan(value);
}

// A series gathered in place: room for the rows a walk expects is made once and the values are
// written into it without a check of the vector per value; beyond that room it grows as a vector.
class SeriesFill
{
public:
    // Starts a new filling and forgets the values of an earlier one. The row count is only an
    // estimate: too high is trimmed by take, too low makes add grow the vector, and a negative one
    // counts as zero.
    void expect(int rows)
    {
        m_values.resize(std::max(rows, 0));
        m_out = m_values.data();
        m_room = m_values.size();
        m_count = 0;
    }
    void add(double value)
    {
        // Within the expected room the value goes straight through the raw pointer, which spares
        // the vector's own checks for each value.
        if (m_count < m_room) {
            m_out[m_count++] = value;
            return;
        }
        // Reached once the room is used up. With expect(2), the third add finds count 2 equal to
        // room 2, appends, and must fetch the pointer again because appending may move the
        // storage. The room then equals the count, so later values come this way too.
        m_values.resize(m_count);
        m_values.append(value);
        ++m_count;
        m_out = m_values.data();
        m_room = m_values.size();
    }
    // Cuts off the unused room, so a series expected at 100 rows that received 60 values comes
    // back with size 60. The returned vector shares its storage with the member, so expect must be
    // called before anything is added again.
    QVector<double> take()
    {
        m_values.resize(m_count);
        return m_values;
    }

private:
    QVector<double> m_values;
    // Points into m_values and is valid only until that vector is next resized or appended to,
    // which is why expect and add fetch it again.
    double* m_out = nullptr;
    int m_room = 0;
    int m_count = 0;
};

// Column 1 behind a leading time-flags column, else column 0.
int valueColumnOf(const Columns& columns)
{
    return !columns.isEmpty() && ReportsDataLoader::isTimeFlagsColumn(columns.first()) ? 1 : 0;
}

// A column list the flicker values' flag words are read with: the time flags, the secondary
// flags (measure type 254) and a Pst or Plt column.
bool isFlagWordList(const Columns& columns)
{
    // The size is tested first because positions 1 and 2 are read right after it. columnValues and
    // valueCounts both rely on this test to agree on which lists readFlagWords handles.
    return columns.size() == 3 && quint8(columns.at(1).valueType().measureType()) == MTFlickerFlags
        && (quint8(columns.at(2).valueType().measureType()) == MTVoltagePst
            || quint8(columns.at(2).valueType().measureType()) == MTVoltagePlt);
}

// The phase group of a column's channel: 0 total, 1 L1, 2 L2, 3 L3.
int phaseGroupOf(const Vtl15CmgValueTypeWithUnit& column)
{
    return Reports::ReportsMicroinstallationSettings::groupColumn(
        MeasureChannel(column.valueType().channel()));
}

// The phase-group code of a column's channel: 14 total, 7 L1, 8 L2, 9 L3.
int phaseGroupCodeOf(const Vtl15CmgValueTypeWithUnit& column)
{
    constexpr int kCodes[] = {14, 7, 8, 9};
    // The group serves as the index, so the codes must stay in the order total, L1, L2, L3 that
    // phaseGroupOf returns.
    return kCodes[phaseGroupOf(column)];
}

// Whether a row belongs to a period: a row is stamped at the end of its interval, so the rows of
// a period are those stamped after its start and not after its end.
bool isRowInPeriod(const Vtl15CmtDateTime& t, const Vtl15CmtDateTimeRange& period)
{
    // For a period from 10:00 to 10:10, the row stamped 10:00 belongs to the period before and is
    // left out, while the row stamped 10:10 is kept. Adjoining periods therefore never share a
    // row.
    return t.isValid() && period.begin() < t && !(period.end() < t);
}

} // namespace

// Takes ownership of the table source and the events reader. Either may be null: without a source
// the reads come back empty, and without an events reader the event list does. The two load
// currents are handed on to the readers, except those of readFlagWords.
ReportsDataLoader::ReportsDataLoader(const Vtl15CmtDateTimeRange& period,
                                     std::unique_ptr<Reports::ReportsTableReaderSource> source,
                                     double loadCurrentFirst, double loadCurrentSecond,
                                     std::unique_ptr<Vtl15IestEventsReader> events)
    : m_period(period)
    , m_source(std::move(source))
    , m_loadCurrentFirst(loadCurrentFirst)
    , m_loadCurrentSecond(loadCurrentSecond)
    , m_events(std::move(events))
{
}

ReportsDataLoader::Column ReportsDataLoader::timeFlagsColumn(quint8 averaging)
{
    return Column(Vtl15CmgValueType(MTTimeFlags, kFlagsChannel, kFlagsValue), Averaging(averaging),
                  Vtl15CmgValueTypeWithUnit::kDefaultUnit);
}

bool ReportsDataLoader::isTimeFlagsColumn(const Column& column)
{
    const Vtl15CmgValueType& type = column.valueType();
    return quint8(type.measureType()) == MTTimeFlags && type.channel() == kFlagsChannel
        && type.value() == kFlagsValue;
}

// Mode 0 accepts every row, mode 1 rejects those with bit 6 and mode 2 those with bit 0. Flags of
// 64 are thus rejected in mode 1 only, flags of 1 in mode 2 only, and 65 in both.
bool ReportsDataLoader::acceptsFlags(int flagMode, double flags)
{
    // Flags that are no number count as no bits set, so such a row passes modes 1 and 2.
    const int bits = isNumber(flags) ? int(qint16(flags)) : 0;
    switch (flagMode) {
    case 0: return true;
    case 1: return (bits & kBit6) == 0;
    case 2: return (bits & kBit0) == 0;
    // An unknown mode accepts no row, which leaves the series empty rather than unfiltered.
    default: return false;
    }
}

// Tests a power against the classes the limit asks for. With limits -5 and 5, a power of 7 passes
// for "over" and for "over" with "under", -7 passes when "under" is asked for, and 5 passes only
// when neither is, since the middle band includes both limits. Callers sort out NaN beforehand.
bool ReportsDataLoader::passesPowerTest(double power, const Reports::ReportsPowerZeroLimit& limit)
{
    const QVector<Reports::ReportsPowerZero> classes = limit.classes();
    const bool over = classes.contains(Reports::powerOverZero);
    const bool under = classes.contains(Reports::powerUnderZero);
    if (under)
        return power < limit.lowerLimit() || (over && power > limit.upperLimit());
    if (over)
        return power > limit.upperLimit();
    return limit.lowerLimit() <= power && power <= limit.upperLimit();
}

// Calls expectRows once, before the first row, and then perRow for the rows inside the period in
// time order. False means only that no reader could be made; a period without rows still returns
// true, so callers can tell the two apart.
template <typename RowFunction, typename ExpectFunction>
bool ReportsDataLoader::walk(quint8 averaging, const Columns& columns,
                             const Vtl15CmtDateTimeRange& period, RowFunction&& perRow,
                             ExpectFunction&& expectRows) const
{
    std::unique_ptr<Vtl15IestTableReader> reader = m_source
        ? m_source->create(averaging, columns, period, m_loadCurrentFirst, m_loadCurrentSecond)
        : nullptr;
    if (!reader)
        return false;
    // Comes before the first row so that the callbacks can reserve their room, because
    // SeriesFill::expect would discard values already added.
    expectRows(reader->rowCountIn(period));
    // The rows are read a run at once, each column's values of the run in one call: a call per
    // value cost more than the value itself.
    const int count = columns.size();
    // The buffers are made once and reused for each run. The values lie column after column,
    // kRunRows apart: column 2 of row 5 stands at 2 * 1024 + 5 = 2053. At least one column's room
    // is made, so the buffer is not empty for an empty column list.
    std::vector<quint64> times(static_cast<size_t>(kRunRows));
    std::vector<double> values(size_t(kRunRows) * size_t(std::max(count, 1)));
    // The loop has no step of its own: its progress rests on readRows moving this time on to the
    // next unread row.
    Vtl15CmtDateTime at = reader->seekFirstNotBefore(period.begin());
    while (at.isValid() && !(period.end() < at)) {
        const int read =
            reader->readRows(at, kRunRows, times.data(), values.data(), kRunRows, count);
        for (int i = 0; i < read; ++i) {
            const Vtl15CmtDateTime t(times[size_t(i)]);
            // Rows come in time order, so the first one past the end finishes the whole walk, even
            // in the middle of a run.
            if (!t.isValid() || period.end() < t)
                return true;
            // The seek also finds a row stamped exactly at the period's start, which belongs to
            // the preceding interval and is dropped here.
            if (isRowInPeriod(t, period))
                perRow(RunRow(values.data() + i, kRunRows, count), t);
        }
        // A run without rows would leave the loop condition unchanged, so it must end the loop
        // here.
        if (read < 1)
            break;
    }
    return true;
}

// The row-by-row counterpart of walk, for callbacks that need the reader itself;
// eventsWithPowerClass asks it for the duration of the current row.
template <typename RowFunction>
bool ReportsDataLoader::walkReader(quint8 averaging, const Columns& columns,
                                   const Vtl15CmtDateTimeRange& period, RowFunction&& perRow) const
{
    std::unique_ptr<Vtl15IestTableReader> reader = m_source
        ? m_source->create(averaging, columns, period, m_loadCurrentFirst, m_loadCurrentSecond)
        : nullptr;
    if (!reader)
        return false;
    for (Vtl15CmtDateTime t = reader->seekFirstNotBefore(period.begin());
         t.isValid() && !(period.end() < t); t = reader->seekNext()) {
        if (isRowInPeriod(t, period))
            perRow(*reader, t);
    }
    return true;
}

// Separates an expected gap from a real failure. If the source lacks one of the columns, the first
// such column goes to the debug log and nothing is warned. The warning appears only when there is
// no source or it keeps all the columns.
void ReportsDataLoader::tellNoReader(const Columns& columns, const char* warning) const
{
    if (m_source) {
        for (const Column& column : columns) {
            if (!m_source->keepsColumn(column)) {
                qCDebug(lcReportsEvaluation) << "the recording keeps no" << column;
                return;
            }
        }
    }
    qWarning() << warning;
}

// The shared read behind values, valuesInRange and valuesWithPowerZero. powerColumn and limit must
// be given together or both be null, because the limit is dereferenced whenever a power column is
// present.
ReportsDataLoader::ValueVector
ReportsDataLoader::readValues(const Columns& columns, quint8 averaging, int flagMode,
                              const Vtl15CmtDateTimeRange& period, const Column* powerColumn,
                              const Reports::ReportsPowerZeroLimit* limit) const
{
    Columns order = columns;
    // Taken before the power column is appended, so it is the position that column will have.
    const int powerIndex = order.size();
    if (powerColumn)
        order << *powerColumn;
    const int valueColumn = valueColumnOf(columns);
    SeriesFill result;
    walk(
        averaging, order, period,
        [&](const RunRow& reader, Vtl15CmtDateTime) {
            // Column 0 is read once a row: a year of ten-second rows makes every call count.
            const double flags = reader.value(0);
            // This must come before acceptsFlags, which would let a row without flags pass.
            if (averaging == kSkipEmptyRowsAveraging && !isNumber(flags))
                return;
            if (!acceptsFlags(flagMode, flags))
                return;
            const double value = reader.value(valueColumn);
            bool passed = true;
            if (powerColumn) {
                const double power = reader.value(powerIndex);
                // A value whose power is missing in the same row is dropped, because it cannot be
                // assigned to a class.
                passed = isNumber(value) && isNumber(power) && passesPowerTest(power, *limit);
            }
            if (isNumber(value) && passed)
                result.add(value);
        },
        [&](int rows) { result.expect(rows); });
    return result.take();
}

ReportsDataLoader::ValueVector ReportsDataLoader::values(const Columns& columns, quint8 averaging,
                                                         int flagMode) const
{
    return readValues(columns, averaging, flagMode, m_period, nullptr, nullptr);
}

ReportsDataLoader::ValueVector
ReportsDataLoader::valuesInRange(const Columns& columns, quint8 averaging, int flagMode,
                                 const Vtl15CmtDateTimeRange& period) const
{
    return readValues(columns, averaging, flagMode, period, nullptr, nullptr);
}

ReportsDataLoader::ValueVector
ReportsDataLoader::valuesWithPowerZero(const Columns& columns, quint8 averaging, int flagMode,
                                       const Column& powerColumn,
                                       const Reports::ReportsPowerZeroLimit& limit) const
{
    return readValues(columns, averaging, flagMode, m_period, &powerColumn, &limit);
}

// Joins two tables of possibly different averaging: the values come from the slow one, and the
// power that classifies each value comes from the fast one. Every value row of the period is
// stored, even one that is NaN or flagged; those go under excluded, so the classes together hold
// one entry per row.
ReportsDataLoader::ClassTable
ReportsDataLoader::valuesByPowerClass(int flagMode, const Columns& columns,
                                      const Reports::ReportsPowerZeroLimit& limit) const
{
    const char* const noReaders = "Unable to create table readerLowStream or readerFastStream";
    if (columns.isEmpty() || !limit.hasValueTypes() || !m_source) {
        qWarning() << noReaders;
        return ClassTable();
    }
    const Column power = limit.valueTypes().last();
    std::unique_ptr<Vtl15IestTableReader> fast = m_source->create(
        quint8(power.averaging()), {power}, m_period, m_loadCurrentFirst, m_loadCurrentSecond);
    // The second reader is opened only if the first one was, since neither is of use alone.
    std::unique_ptr<Vtl15IestTableReader> low = fast
        ? m_source->create(quint8(columns.last().averaging()), columns, m_period,
                           m_loadCurrentFirst, m_loadCurrentSecond)
        : nullptr;
    if (!fast || !low) {
        tellNoReader(Columns{power} + columns, noReaders);
        return ClassTable();
    }
    const int valueColumn = valueColumnOf(columns);
    // A list holding nothing but the flags column would give position 1 of 1, so the key falls
    // back to column 0.
    const Column& valueType = columns.at(valueColumn < columns.size() ? valueColumn : 0);
    ClassTable result;
    for (Vtl15CmtDateTime t = low->seekFirstNotBefore(m_period.begin());
         t.isValid() && !(m_period.end() < t); t = low->seekNext()) {
        if (!isRowInPeriod(t, m_period))
            continue;
        const double value = low->value(valueColumn);
        Reports::ReportsPowerZero powerClass = Reports::excluded;
        if (acceptsFlags(flagMode, low->value(0))) {
            // The stamp is cut to its whole second so that a power row slightly earlier than the
            // value row is still found. A value stamped at 600.020 s looks for the first power row
            // from 600.000 s on.
            const Vtl15CmtDateTime second(t.nanoseconds() / kSecondNs * kSecondNs);
            const Vtl15CmtDateTime fastTime = fast->seekFirstNotBefore(second);
            const bool inPeriod = isRowInPeriod(fastTime, m_period);
            const double activePower = fast->value(0);
            // Beyond the last power row the seek finds no time inside the period, and the value
            // stays excluded.
            if (inPeriod && isNumber(value) && isNumber(activePower))
                powerClass = limit.classify(activePower);
        }
        result[powerClass][valueType] << value;
    }
    return result;
}

ReportsDataLoader::ColumnTable ReportsDataLoader::columnValues(const Columns& columns,
                                                               quint8 averaging, int flagMode) const
{
    if (columns.isEmpty()) {
        qWarning() << "ColumnVector is empty";
        return ColumnTable();
    }
    // Flicker values need both flag words to be judged, so their lists take the separate path. The
    // others get the plain column read.
    if (isFlagWordList(columns))
        return readFlagWords(averaging, flagMode, columns, nullptr);
    return readColumns(columns, averaging, flagMode, m_period);
}

ReportsDataLoader::ColumnTable
ReportsDataLoader::columnValuesInRange(const Columns& columns, quint8 averaging, int flagMode,
                                       const Vtl15CmtDateTimeRange& period) const
{
    if (columns.isEmpty()) {
        qWarning() << "ColumnVector is empty";
        return ColumnTable();
    }
    // There is no branch to readFlagWords here, because that method reads the whole report period
    // and takes no range.
    return readColumns(columns, averaging, flagMode, period);
}

// Gathers several columns in one pass. Numbers are kept or dropped per column, so the series may
// differ in length and equal indexes need not mean the same row. Column 0 serves as flags only and
// does not appear in the result.
ReportsDataLoader::ColumnTable
ReportsDataLoader::readColumns(const Columns& columns, quint8 averaging, int flagMode,
                               const Vtl15CmtDateTimeRange& period) const
{
    // The values gather per column position (a column named twice shares the series of its
    // first position) and enter the table once the pass is over.
    QVector<int> slotOf(columns.size(), 0);
    // For the list flags, A, B, A the slots become 0, 1, 2, 1. The search starts at position 1 so
    // that no value column is ever mapped to the flags position.
    for (int i = 1; i < columns.size(); ++i)
        slotOf[i] = int(columns.indexOf(columns.at(i), 1));
    std::vector<SeriesFill> series(size_t(columns.size()));
    walk(
        averaging, columns, period,
        [&](const RunRow& reader, Vtl15CmtDateTime) {
            if (!acceptsFlags(flagMode, reader.value(0)))
                return;
            for (int i = 1; i < columns.size(); ++i) {
                const double value = reader.value(i);
                if (isNumber(value))
                    series[size_t(slotOf.at(i))].add(value);
            }
        },
        [&](int rows) {
            // Only first positions reserve room, since nothing is written to the series of a
            // repeated one.
            for (int i = 1; i < columns.size(); ++i) {
                if (slotOf.at(i) == i)
                    series[size_t(i)].expect(rows);
            }
        });
    ColumnTable result;
    for (int i = 1; i < columns.size(); ++i) {
        if (slotOf.at(i) != i)
            continue;
        const ValueVector values = series[size_t(i)].take();
        // A column without any number gets no entry; a lookup with value() then yields an empty
        // series.
        if (!values.isEmpty())
            result.insert(columns.at(i), values);
    }
    return result;
}

ReportsDataLoader::ColumnTable
ReportsDataLoader::columnValuesWithPowerZero(quint8 averaging, int flagMode, const Columns& columns,
                                             const Reports::ReportsPowerZeroLimit& limit) const
{
    return readFlagWords(averaging, flagMode, columns, &limit);
}

// Returns the flags, the values and the secondary flags as three series of equal length, where one
// index means one row. The list must hold them as flags, secondary flags, value. A null limit
// means no power test.
ReportsDataLoader::ColumnTable
ReportsDataLoader::readFlagWords(quint8 averaging, int flagMode, const Columns& columns,
                                 const Reports::ReportsPowerZeroLimit* limit) const
{
    if (columns.size() < 3) {
        qWarning() << "ColumnVector is empty";
        return ColumnTable();
    }
    // The flags, the secondary flags when the recording holds them, the value and the power.
    const bool secondary = m_source && m_source->offersMeasureType(MTFlickerFlags);
    Columns order = columns;
    // Without secondary flags in the recording their column is not requested, the value moves up
    // to position 1 and the result carries 0 in their place.
    if (!secondary)
        order.remove(1);
    const int valueColumn = secondary ? 2 : 1;
    const int powerColumn = valueColumn + 1;
    // The power column is expected right behind the value, and a list that already has a column
    // there keeps it. Otherwise the limit's first one is appended: the list flags, secondary,
    // value has size 3, so the power lands at index 3.
    if (limit && order.size() <= powerColumn && limit->hasValueTypes())
        order << limit->valueTypes().first();
    const Column& flagsKey = columns.at(0);
    const Column& secondaryKey = columns.at(1);
    const Column& valueKey = columns.at(2);
    const quint8 measureType = quint8(valueKey.valueType().measureType());
    const quint8 channel = valueKey.valueType().channel();
    // Decides how a row is judged: by both flag words through isFlickerSampleValid, or by the time
    // flags alone when the source reports current firmware.
    const bool flagWords = m_source && !m_source->isFirmwareCurrent();
    // These readers take no load currents.
    std::unique_ptr<Vtl15IestTableReader> reader =
        m_source ? m_source->create(averaging, order, m_period, qQNaN(), qQNaN()) : nullptr;
    if (!reader) {
        tellNoReader(order, "Unable to create table reader");
        return ColumnTable();
    }
    ColumnTable result;
    const int rows = reader->rowCount();
    // Goes through all rows of the reader by index, so both ends of the period have to be checked
    // for each row.
    for (int i = 0; i < rows; ++i) {
        const Vtl15CmtDateTime t = reader->seekToIndex(i);
        if (!isRowInPeriod(t, m_period))
            continue;
        const double flags = reader->value(0);
        const double secondaryFlags = secondary ? reader->value(1) : 0.0;
        const bool accepted = flagWords ? Reports::ReportsAdapter::isFlickerSampleValid(
                                  flagMode, flags, secondaryFlags, measureType, channel)
                                        : acceptsFlags(flagMode, flags);
        const double value = reader->value(valueColumn);
        if (!accepted || !isNumber(value))
            continue;
        if (limit) {
            // If no power column could be added, the power is NaN and each row is dropped, so a
            // requested power test is never silently skipped.
            const double power = powerColumn < order.size() ? reader->value(powerColumn) : qQNaN();
            if (!isNumber(power) || !passesPowerTest(power, *limit))
                continue;
        }
        // The three appends belong together; leaving one out for a row would shift that series
        // against the others.
        result[flagsKey] << flags;
        result[valueKey] << value;
        result[secondaryKey] << secondaryFlags;
    }
    return result;
}

// Finds z where x equals targetX, using only rows with y below yLimit. If rows hit the target
// exactly, all their z values are returned. Otherwise the result is one value interpolated between
// the nearest row on either side, or nothing when one side has no row.
ReportsDataLoader::ValueVector ReportsDataLoader::interpolatedValue(
    int flagMode, qint32 unit, quint8 averaging, const Vtl15CmgValueType& z,
    const Vtl15CmgValueType& y, double yLimit, const Vtl15CmgValueType& x, double targetX) const
{
    const auto column = [&](const Vtl15CmgValueType& type) {
        return Column(type, Averaging(averaging), unit);
    };
    Columns order{timeFlagsColumn(averaging), column(x), column(y)};
    // Z is read from Y's column when both name the same value type.
    const bool zOwnColumn = !(z == y);
    if (zOwnColumn)
        order << column(z);
    const int zColumn = zOwnColumn ? 3 : 2;
    ValueVector exact;
    // The extreme start values make the first row on each side win, and later show whether that
    // side was found at all.
    double aboveX = std::numeric_limits<double>::max();
    double aboveZ = 0.0;
    double belowX = std::numeric_limits<double>::lowest();
    double belowZ = 0.0;
    walk(averaging, order, m_period, [&](const RunRow& reader, Vtl15CmtDateTime) {
        if (!acceptsFlags(flagMode, reader.value(0)))
            return;
        const double xv = reader.value(1);
        const double yv = reader.value(2);
        const double zv = reader.value(zColumn);
        if (!isNumber(xv) || !isNumber(yv) || !isNumber(zv) || !(yv < yLimit))
            return;
        if (xv == targetX) {
            // Nearer rows replace farther ones by a strict comparison, so of several rows with the
            // same x the earliest stays.
            exact << zv;
        } else if (xv > targetX && xv - targetX < aboveX - targetX) {
            aboveX = xv;
            aboveZ = zv;
        } else if (xv < targetX && targetX - xv < targetX - belowX) {
            belowX = xv;
            belowZ = zv;
        }
    });
    if (!exact.isEmpty())
        return exact;
    const bool foundAbove = aboveX != std::numeric_limits<double>::max();
    const bool foundBelow = belowX != std::numeric_limits<double>::lowest();
    if (!foundAbove || !foundBelow)
        return ValueVector();
    // The straight line through both rows is taken at targetX. With z 10 at x 0.9 and z 14 at x
    // 1.1, the slope is 20 and the target 1.0 gives 14 - 22 + 20 = 12. The divisor is positive
    // because the two x values lie on opposite sides of the target.
    const double slope = (aboveZ - belowZ) / (aboveX - belowX);
    return ValueVector{aboveZ - slope * aboveX + slope * targetX};
}

// Keeps the rows whose power passes the limit. In strict mode a row is stored whole or not at all,
// so the series stay aligned by index. Otherwise each column keeps just its own numbers and the
// lengths may differ.
ReportsDataLoader::ColumnTable ReportsDataLoader::columnValuesWithPowerFilter(
    quint8 averaging, int flagMode, const Columns& columns, const Column& powerColumn, bool strict,
    const Reports::ReportsPowerZeroLimit& limit) const
{
    if (columns.isEmpty()) {
        qWarning() << "ColumnVector is empty";
        return ColumnTable();
    }
    // The value columns start behind the flags and the power column that are put in front of them
    // below.
    constexpr int kFirstValueColumn = 2;
    const Columns order = Columns{timeFlagsColumn(averaging), powerColumn} + columns;
    // Compared with the phase-group codes, so the power column's channel must itself be one of 14,
    // 7, 8 or 9 for a column to count as being of its phase.
    const int powerGroup = powerColumn.valueType().channel();
    ColumnTable result;
    const bool walked =
        walk(averaging, order, m_period, [&](const RunRow& reader, Vtl15CmtDateTime) {
            if (!acceptsFlags(flagMode, reader.value(0)))
                return;
            const double power = reader.value(1);
            if (!isNumber(power) || !passesPowerTest(power, limit))
                return;
            QVector<double> row;
            bool complete = true;
            for (int i = 0; i < columns.size(); ++i) {
                row << reader.value(kFirstValueColumn + i);
                // Only a gap in the power's own phase makes the row incomplete. With power channel
                // 7, a missing L2 value does not drop the row.
                if (!isNumber(row.last()) && phaseGroupCodeOf(columns.at(i)) == powerGroup)
                    complete = false;
            }
            if (strict && !complete)
                return;
            for (int i = 0; i < columns.size(); ++i) {
                // In strict mode a missing value of another phase is stored as NaN, which keeps
                // its place in the series.
                if (strict || isNumber(row.at(i)))
                    result[columns.at(i)] << row.at(i);
            }
        });
    if (!walked)
        tellNoReader(order, "Unable to create table reader");
    return result;
}

// Turns running readings into the differences between successive rows and files each under the
// class of the power in the later row. Readings of 100, 103 and 110 give the increments 3 and 7.
ReportsDataLoader::ClassTable
ReportsDataLoader::incrementsByPowerClass(quint8 averaging, int flagMode, const Columns& columns,
                                          const Reports::ReportsPowerZeroLimit& limit) const
{
    Columns order = columns;
    // Phase group to the position of its power column in the read order. If the limit names two
    // for one group, the later one is used.
    QHash<int, int> powerColumnOfGroup;
    for (const Column& power : limit.valueTypes()) {
        // Power types that the recording does not offer are left out of the request.
        if (!m_source || !m_source->offersMeasureType(quint8(power.valueType().measureType())))
            continue;
        powerColumnOfGroup.insert(phaseGroupOf(power), order.size());
        order << power;
    }
    if (columns.isEmpty() || order.isEmpty()) {
        qWarning() << "ColumnVector or created columnOrder is empty";
        return ClassTable();
    }
    if (!isTimeFlagsColumn(order.first()))
        qWarning() << "WARNING first column is not MeasureType_TimeFlags";
    ClassTable result;
    QHash<int, double> previous;
    const bool walked =
        walk(averaging, order, m_period, [&](const RunRow& reader, Vtl15CmtDateTime) {
            if (!acceptsFlags(flagMode, reader.value(0)))
                return;
            // Runs over the extended order, so the appended power columns get increments of their
            // own as well.
            for (int j = 1; j < order.size(); ++j) {
                const double value = reader.value(j);
                // A group without a power column takes column 0, as the stored reports did.
                const double power =
                    reader.value(powerColumnOfGroup.value(phaseGroupOf(order.at(j)), 0));
                // A skipped row leaves the previous reading untouched, so the next increment spans
                // the gap: 100, no number, 130 gives one increment of 30. Rows rejected by their
                // flags act the same way.
                if (!isNumber(value) || !isNumber(power))
                    continue;
                // The first reading of a column only sets the base and yields no increment.
                if (previous.contains(j))
                    result[limit.classify(power)][order.at(j)] << value - previous.value(j);
                previous.insert(j, value);
            }
        });
    if (!walked)
        tellNoReader(order, "Unable to create table reader");
    return result;
}

// Sorts the values by the power class of their own phase in a single walk. In one row L1 may go to
// one class and L2 to another, because each power column is classified separately and takes along
// only the columns of its group.
ReportsDataLoader::KeyTable
ReportsDataLoader::columnValuesByPowerKey(quint8 averaging, int flagMode, const Columns& columns,
                                          const Columns& powerColumns,
                                          const Reports::ReportsPowerZeroLimit& limit) const
{
    if (columns.isEmpty()) {
        qWarning() << "ColumnVector is empty";
        return KeyTable();
    }
    if (powerColumns.isEmpty()) {
        qWarning() << "columnPower is empty";
        return KeyTable();
    }
    // Time flags first (when the value columns begin with them), then the power columns that are
    // no value columns, those that are, and the remaining value columns.
    Columns values = columns;
    // Each column is requested once even when it is both a power and a value. Values flags, A, P1
    // with powers P1, P2 give the order flags, P2, P1, A. Positions are looked up by column
    // afterwards, so only the flags depend on their place.
    Columns order;
    const bool withFlags = isTimeFlagsColumn(values.first());
    if (withFlags)
        order << values.takeFirst();
    for (const Column& power : powerColumns) {
        if (!values.contains(power))
            order << power;
    }
    for (const Column& power : powerColumns) {
        if (values.contains(power))
            order << power;
    }
    for (const Column& value : values) {
        if (!powerColumns.contains(value))
            order << value;
    }
    KeyTable result;
    const bool walked =
        walk(averaging, order, m_period, [&](const RunRow& reader, Vtl15CmtDateTime) {
            if (!acceptsFlags(flagMode, reader.value(0)))
                return;
            for (const Column& power : powerColumns) {
                const double powerValue = reader.value(order.indexOf(power));
                // A missing power drops the values of that phase for this row; the other phases
                // are still evaluated.
                if (!isNumber(powerValue))
                    continue;
                const int key = Reports::powerZeroIndex(limit.classify(powerValue));
                for (const Column& value : values) {
                    if (phaseGroupOf(value) != phaseGroupOf(power))
                        continue;
                    const double v = reader.value(order.indexOf(value));
                    if (isNumber(v))
                        result[key][value] << v;
                }
            }
        });
    if (!walked)
        tellNoReader(order, "Unable to create table reader");
    return result;
}

// Counts the numbers each column holds after flag filtering. The flags column has an averaging of
// its own, which may differ from that of the values.
ReportsDataLoader::CountTable ReportsDataLoader::valueCounts(quint8 averaging, int flagMode,
                                                             const Columns& columns,
                                                             quint8 flagsAveraging) const
{
    CountTable counts;
    if (columns.isEmpty())
        return counts;
    // Every requested column gets an entry, so one without data is reported as 0 instead of being
    // absent.
    for (const Column& column : columns)
        counts.insert(column, 0);
    Columns order{timeFlagsColumn(flagsAveraging)};
    if (averaging == kSeparateReadAveraging) {
        // The fifteen-minute counts are those of each column's own series. A series read keeps
        // the rows of the column table at that averaging, so one pass over the columns, each
        // once, serves them all; a list the flicker flag words would be read with is read column
        // by column.
        for (const Column& column : columns) {
            // Position 0 is left out of the comparison because the column read does not count it;
            // a requested column equal to the flags column thus still gets a place of its own.
            if (!order.mid(1).contains(column))
                order << column;
        }
        if (isFlagWordList(order)) {
            for (const Column& column : columns)
                counts[column] =
                    values({timeFlagsColumn(flagsAveraging), column}, averaging, flagMode).size();
            return counts;
        }
    } else {
        order << columns;
        // The shortcut holds only in mode 0, where no flag can reject a row. The recording must
        // still keep the flags column, although it is not read here; one without it goes the
        // general way below.
        if (flagMode == 0 && !isFlagWordList(order) && m_source
            && m_source->keepsColumn(order.first())) {
            // Every row counts: the flags are not read (a year of ten-second rows took as long
            // again with them) and the values are counted, not gathered.
            std::vector<int> numbers(size_t(columns.size()), 0);
            walk(averaging, columns, m_period, [&](const RunRow& row, Vtl15CmtDateTime) {
                for (int i = 0; i < columns.size(); ++i) {
                    if (isNumber(row.value(i)))
                        ++numbers[size_t(i)];
                }
            });
            // A column named twice counts once, at its first place.
            for (int i = columns.size() - 1; i >= 0; --i)
                counts[columns.at(i)] = numbers[size_t(i)];
            return counts;
        }
    }
    // Columns without numbers are absent from this table, and the lookup below turns that into a
    // count of 0.
    const ColumnTable table = columnValues(order, averaging, flagMode);
    for (const Column& column : columns)
        counts[column] = table.value(column).size();
    return counts;
}

// Pairs each event with the power state at its start: 0 above the upper limit, 1 within the
// limits, 2 below the lower one, 3 when no state is asked for, and 4 when none is known for that
// time. Unlike the value reads, it applies no flag filter.
ReportsDataLoader::EventList ReportsDataLoader::eventsWithPowerClass(
    const QSet<Vtl15CmgValueMacroType>& identifiers, quint8 averaging, bool withPowerState,
    const QVector<quint8>& powerChannels, const Reports::ReportsPowerZeroLimit& limit) const
{
    constexpr int kGap = 4;
    constexpr int kNoPowerState = 3;
    constexpr int kTotalGroup = 0;
    constexpr qint32 kAveragedValue = 130;
    // Per phase group the (time, state) entries of its active power, a gap entry one sample
    // before every row that does not follow the previous one.
    QHash<int, QVector<QPair<quint64, int>>> timelines;
    // Without power channels no timeline is built, and events for which a state is asked all
    // receive kGap.
    if (withPowerState && !powerChannels.isEmpty()) {
        Columns order{timeFlagsColumn(averaging)};
        for (quint8 channel : powerChannels)
            order << Column(Vtl15CmgValueType(MTPowerP, channel, kAveragedValue),
                            Averaging(averaging), 0);
        walkReader(
            averaging, order, m_period, [&](Vtl15IestTableReader& reader, Vtl15CmtDateTime t) {
                const quint64 sample = reader.rowDuration().nanoseconds();
                for (int j = 1; j < order.size(); ++j) {
                    const double power = reader.value(j);
                    if (!isNumber(power))
                        continue;
                    // Both limits count as within: with -5 and 5, a power of 5 is state 1, 6 is
                    // state 0 and -6 is state 2.
                    int state = 1;
                    if (power < limit.lowerLimit())
                        state = 2;
                    else if (power > limit.upperLimit())
                        state = 0;
                    QVector<QPair<quint64, int>>& line = timelines[phaseGroupOf(order.at(j))];
                    const quint64 before = t.nanoseconds() - sample;
                    // Ten-minute rows stamped 10:10, 10:20 and 10:40 give a gap entry at 10:00,
                    // states at 10:10 and 10:20, a gap entry at 10:30 and a state at 10:40. The
                    // gap entry closes the uncovered stretch, so an event there does not take the
                    // state of the next row.
                    if (line.isEmpty() || line.last().first != before)
                        line << qMakePair(before, kGap);
                    line << qMakePair(t.nanoseconds(), state);
                }
            });
    }
    EventList result;
    if (!m_events)
        return result;
    for (const Vtl15CmstSingleEvent& event : m_events->events(m_period, identifiers)) {
        int powerClass = kNoPowerState;
        if (withPowerState) {
            const Vtl15CmstEventId& id = event.eventId();
            // Polyphase events are judged by the total power, the others by the power of their own
            // channel's phase.
            const int group = Reports::isPolyphaseSource(id.selector())
                ? kTotalGroup
                : Reports::ReportsMicroinstallationSettings::groupColumn(
                    MeasureChannel(id.channel()));
            // Stays in force when the phase has no timeline or the event begins after its last
            // entry.
            powerClass = kGap;
            const auto line = timelines.constFind(group);
            if (line != timelines.constEnd()) {
                for (const QPair<quint64, int>& entry : *line) {
                    // Entries are stamped at the interval's end, so the first one not before the
                    // event covers it. With the rows above, an event at 10:15 takes the state of
                    // 10:20 and one at 10:25 meets the gap entry of 10:30.
                    if (entry.first >= event.begin().nanoseconds()) {
                        powerClass = entry.second;
                        break;
                    }
                }
            }
        }
        result << qMakePair(event, powerClass);
    }
    return result;
}

// Unpacks the recording's settings for the overload below, which holds the decision and works on
// plain values.
bool ReportsDataLoader::canEvaluateRecording(const Vtl15CpsGeneral& general)
{
    return canEvaluateRecording(general.isClampsTypeAllowed(), general.isNormPolish(),
                                general.isNormUnbalanceExtended(),
                                int(general.registrationStandardMode()), general.analyzerType());
}

// The order of the tests decides. Disallowed clamps rule a recording out whatever else is set, and
// the Polish norm then suffices alone. Any other recording needs the extended unbalance together
// with the Polish or GOST standard mode or the R26 analyzer type.
bool ReportsDataLoader::canEvaluateRecording(bool clampsAllowed, bool polishNorm,
                                             bool unbalanceExtended, int standardMode,
                                             int analyzerType)
{
    if (!clampsAllowed)
        return false;
    if (polishNorm)
        return true;
    if (!unbalanceExtended)
        return false;
    if (standardMode == int(RegistrationStandardMode::Polish)
        || standardMode == int(RegistrationStandardMode::GOST))
        return true;
    return analyzerType == AnalyzerType_R26;
}

// Keeps the row's time in nanoseconds with each value, for callers that need to know when it was
// measured. The list must hold the flags at position 0 and the value at position 1; further
// columns are ignored, and a shorter list gives an empty result.
ReportsDataLoader::TimedValues
ReportsDataLoader::loadTimedValues(const Columns& columns, quint8 averaging, int flagMode) const
{
    TimedValues result;
    if (columns.size() < 2)
        return result;
    walk(averaging, columns, m_period, [&](const RunRow& reader, Vtl15CmtDateTime t) {
        const double value = reader.value(1);
        if (acceptsFlags(flagMode, reader.value(0)) && isNumber(value))
            result << qMakePair(t.nanoseconds(), value);
    });
    return result;
}

} // namespace Vtl15
