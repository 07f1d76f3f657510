/*
 * Presents a table of long rows that are computed on demand from an inner table of shorter rows.
 * The constructor reads the recording periods, creates the inner reader with the requested columns
 * plus hidden helper columns, and makes one calculator per request. attach() then fixes how many
 * inner rows make one row and counts the rows of each period. A cursor holds period and row, and
 * rowTime() turns it into a position of the inner reader. That position is shared by all methods,
 * so those that move it for their own work put it back on the cursor's row.
 */
#include "Vtl15CestAggregatedTableReaderDecorator.h"

#include "ArchiveEntryNames.h"
#include "ArchiveEntryReading.h"
#include "CalculatorSelection.h"
#include "Vtl15AveragingSpan.h"
#include "Vtl15CmstArithmeticMeanCalculator.h"
#include "Vtl15CmstArithmeticMeanToArithmeticMeanCalculator.h"
#include "Vtl15CmstEmptyCalculator.h"
#include "Vtl15CmstInstCalculator.h"
#include "Vtl15CmstInstRMSRelativeToInstRMSCalculator.h"
#include "Vtl15CmstMaxCalculator.h"
#include "Vtl15CmstMinCalculator.h"
#include "Vtl15CmstModifiedRMSRelativeModifiedRMSCalculator.h"
#include "Vtl15CmstPowerDeltaCalculator.h"
#include "Vtl15CmstRMSCalculator.h"
#include "Vtl15CmstRMSRelativeToRMSCalculator.h"
#include "Vtl15IestRecordingSettings.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <algorithm>

namespace Vtl15 {

namespace {

constexpr int kTimeStampBytes = 8;
// A row time may lie this far after the end of its period (the last stored row of a period).
constexpr quint64 kPeriodEndToleranceNs = 200000000;

// Stamps alternate between the begin and the end of a period. 32 bytes give four stamps and so two
// periods; 40 bytes give five stamps, and the result is empty.
QVector<Vtl15CmtDateTime> periodBoundaries(const QByteArray& bytes)
{
    QVector<Vtl15CmtDateTime> boundaries;
    const int count = bytes.size() / kTimeStampBytes;
    // An entry of an odd number of time stamps holds no whole periods: none is used.
    if (bytes.size() % kTimeStampBytes != 0 || count % 2 != 0)
        return boundaries;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    for (int i = 0; i < count; ++i)
        boundaries.append(Vtl15CmtDateTime(qFromLittleEndian<quint64>(data + i * kTimeStampBytes)));
    return boundaries;
}

// A negative argument leaves that part as it is, while order 0 is a real value and is set. The
// value type is passed by value, so the caller's stays unchanged.
Vtl15CmgValueType changed(Vtl15CmgValueType valueType, int measureType, int order)
{
    if (measureType >= 0)
        valueType.setMeasureType(quint8(measureType));
    if (order >= 0)
        valueType.setHarmonicOrder(order);
    return valueType;
}

quint8 smallestAveraging(const QVector<QPair<Vtl15CmgValueType, quint8>>& available)
{
    // The start value has to act as the largest code, because codes are compared and not spans. An
    // empty list returns it.
    quint8 smallest = Averaging_Undefined;
    for (const auto& entry : available)
        smallest = std::min(smallest, entry.second);
    return smallest;
}

// The rows merged: those of the shortest averaging at which the set stores requested columns.
// Shorter rows of other columns (the 10-second rows of a norm record) hold none of the requested
// values; merged over them, every row would read no value. The set's shortest rows where no
// requested averaging is stored.
quint8 innerAveraging(const QVector<QPair<Vtl15CmgValueType, quint8>>& available,
                      const QVector<Vtl15CmgValueTypeWithUnit>& requests)
{
    quint8 smallest = Averaging_Undefined;
    for (const Vtl15CmgValueTypeWithUnit& request : requests) {
        const quint8 averaging = quint8(request.averaging());
        const bool stored = std::any_of(available.cbegin(), available.cend(),
                                        [averaging](const QPair<Vtl15CmgValueType, quint8>& entry) {
                                            return entry.second == averaging;
                                        });
        if (stored)
            smallest = std::min(smallest, averaging);
    }
    return smallest != Averaging_Undefined ? smallest : smallestAveraging(available);
}

} // namespace

Vtl15CestAggregatedTableReaderDecorator::Vtl15CestAggregatedTableReaderDecorator(
    const QVector<Vtl15CmgValueTypeWithUnit>& requests, int a1SetCode, Averaging averaging,
    const Source& source, const Vtl15IeaArchiver& archive, const Vtl15CmtDateTimeRange& range,
    const QSharedPointer<RamSortingCache>& cache, const Vtl15IestRecordingSettings& settings)
    : m_requests(requests)
    , m_rowSpan(averagingSpan(settings.nominalFrequencyCode(), averaging))
{
    // An unreadable or malformed entry leaves no boundaries, and the table then has no periods and
    // no rows.
    m_boundaries = periodBoundaries(readArchiveEntry(archive, a1PeriodsEntryName(a1SetCode)));
    const bool reactive = source.passivePowerMethod != 0;
    int hidden = 0;
    const QVector<Vtl15CmgValueTypeWithUnit> inner =
        requiredColumns(source.available, requests, reactive, &hidden);
    // The inner columns start with one per request, and the hidden ones follow. hiddenColumn
    // relies on this split at requests.size().
    m_quantities = requests + inner.mid(requests.size());
    // With NaN for both reference currents, the factory puts every request into the class without
    // a reference.
    m_inner = Vtl15CestAggregateA1TableReaderFactory::create(
        archive, Averaging(innerAveraging(source.available, requests)), source.columns, inner,
        range, qQNaN(), qQNaN(), cache, settings);
    // A constructor cannot return a status: m_inner stays null, and attach() reports the error.
    if (!m_inner) {
        qWarning() << "No inner table reader of the merged table";
        return;
    }
    createCalculators(source);
}

Vtl15CestAggregatedTableReaderDecorator::~Vtl15CestAggregatedTableReaderDecorator()
{
    // The calculators read the inner reader's column models.
    m_calculators.clear();
}

// Compares the value type only, not unit or averaging. The result is never null: a missing column
// gives the address of m_empty, which callers can compare against.
const Vtl15ImstAggregateColumnModel*
Vtl15CestAggregatedTableReaderDecorator::hiddenColumn(const Vtl15CmgValueType& valueType) const
{
    for (int i = m_requests.size(); i < m_inner->columnCount(); ++i) {
        if (m_inner->columnValueType(i).valueType() == valueType)
            return m_inner->column(i);
    }
    return &m_empty;
}

// Each pass appends exactly one entry, even a null one, so a calculator's index is its column
// number. Helper operands come from the hidden columns; the value type of the request is changed
// in quantity or harmonic order to find them.
void Vtl15CestAggregatedTableReaderDecorator::createCalculators(const Source& source)
{
    const bool reactive = source.passivePowerMethod != 0;
    MergeSettings merge;
    merge.quantities = m_quantities;
    merge.mainsType = source.mainsType;
    merge.reactivePowerMethod = reactive;
    for (int i = 0; i < m_requests.size(); ++i) {
        const Vtl15CmgValueTypeWithUnit& request = m_requests.at(i);
        const Vtl15CmgValueType& valueType = request.valueType();
        const quint8 m = valueType.measureType();
        const quint8 base = baseMeasureType(m, reactive);
        const auto pair = measureTypePair(m, reactive);
        const Vtl15ImstAggregateColumnModel* own =
            i < m_inner->columnCount() ? m_inner->column(i) : nullptr;
        std::unique_ptr<Vtl15ImstAvgCalculator> calculator;
        // Without an inner column of its own, a request gets no calculator, and value() returns
        // NaN for it.
        const CalculatorKind kind = own ? calculatorKind(request, merge) : CalculatorKind_None;
        switch (kind) {
        case CalculatorKind_Min: calculator.reset(new Vtl15CmstMinCalculator(own)); break;
        case CalculatorKind_Max: calculator.reset(new Vtl15CmstMaxCalculator(own)); break;
        case CalculatorKind_Inst: calculator.reset(new Vtl15CmstInstCalculator(own)); break;
        case CalculatorKind_Mean:
            calculator.reset(new Vtl15CmstArithmeticMeanCalculator(own, m));
            break;
        case CalculatorKind_Rms: calculator.reset(new Vtl15CmstRMSCalculator(own, m)); break;
        case CalculatorKind_RmsRelativeToFundamental:
            // The second operand is the same quantity at harmonic order 1.
            calculator.reset(new Vtl15CmstRMSRelativeToRMSCalculator(
                own, hiddenColumn(changed(valueType, -1, 1))));
            break;
        case CalculatorKind_RmsRelativeToBase:
            // The second operand is the base quantity at order 0.
            calculator.reset(new Vtl15CmstRMSRelativeToRMSCalculator(
                own, hiddenColumn(changed(valueType, base, 0))));
            break;
        case CalculatorKind_InstRelativeToFundamental:
            calculator.reset(new Vtl15CmstInstRMSRelativeToInstRMSCalculator(
                own, hiddenColumn(changed(valueType, -1, 1))));
            break;
        case CalculatorKind_InstRelativeToBase:
            calculator.reset(new Vtl15CmstInstRMSRelativeToInstRMSCalculator(
                own, hiddenColumn(changed(valueType, base, 0))));
            break;
        case CalculatorKind_RmsRelativeTo246:
        case CalculatorKind_RmsRelativeTo250:
            // Neither operand is the requested column: the base quantity is related to quantity
            // 246 or 250, with the harmonic order kept.
            calculator.reset(new Vtl15CmstRMSRelativeToRMSCalculator(
                hiddenColumn(changed(valueType, base, -1)),
                hiddenColumn(
                    changed(valueType, kind == CalculatorKind_RmsRelativeTo246 ? 246 : 250, -1))));
            break;
        case CalculatorKind_ModifiedRms: {
            QVector<const Vtl15ImstAggregateColumnModel*> components;
            for (int order = 2; order <= highestMergedHarmonicOrder(source.thdMode); ++order) {
                const Vtl15ImstAggregateColumnModel* component =
                    hiddenColumn(changed(valueType, base, order));
                // The components have to be consecutive from order 2. If orders 2, 3 and 5 are
                // present, only 2 and 3 are used.
                if (component == &m_empty)
                    break;
                components.append(component);
            }
            calculator.reset(new Vtl15CmstModifiedRMSRelativeModifiedRMSCalculator(
                components, hiddenColumn(changed(valueType, base, 1))));
            break;
        }
        case CalculatorKind_MeanToMean:
            // Without a pair the calculator stays null, and the column reads as NaN.
            if (pair)
                calculator.reset(new Vtl15CmstArithmeticMeanToArithmeticMeanCalculator(
                    hiddenColumn(changed(valueType, pair->first, -1)),
                    hiddenColumn(changed(valueType, pair->second, -1))));
            break;
        case CalculatorKind_PowerDelta:
            // The operands go in the opposite order to the mean case: second of the pair first.
            if (pair)
                calculator.reset(new Vtl15CmstPowerDeltaCalculator(
                    hiddenColumn(changed(valueType, pair->second, -1)),
                    hiddenColumn(changed(valueType, pair->first, -1))));
            break;
        case CalculatorKind_InstOrMean:
            // If the set stores the value type at the requested averaging, the value is taken as
            // it is; otherwise the mean of the inner rows is formed.
            if (source.available.contains({valueType, quint8(request.averaging())}))
                calculator.reset(new Vtl15CmstInstCalculator(own));
            else
                calculator.reset(new Vtl15CmstArithmeticMeanCalculator(own, m));
            break;
        case CalculatorKind_Empty: calculator.reset(new Vtl15CmstEmptyCalculator()); break;
        case CalculatorKind_None: break;
        }
        m_calculators.push_back(std::move(calculator));
    }
}

Status Vtl15CestAggregatedTableReaderDecorator::attach()
{
    // Without its inner reader the table has nothing to read.
    if (!m_inner)
        return Status_OperationError;
    const quint64 inner = m_inner->rowDuration().nanoseconds();
    const quint64 span = m_rowSpan.nanoseconds();
    // A row must consist of a whole number of inner rows, and of more than one. Inner rows of 3 s
    // in rows of 600 s give a ratio of 200, while 7 s would be refused. Testing for 0 first
    // protects the remainder operation.
    if (inner == 0 || inner >= span || span % inner != 0)
        return Status_ArgumentInvalid;
    m_ratio = int(span / inner);
    m_total = 0;
    m_cumulative.clear();
    for (int k = 0; k < periodCount(); ++k) {
        if (periodEnd(k) < periodBegin(k)) {
            qWarning() << " rFrom:" << periodBegin(k) << ">"
                       << " rTo:" << periodEnd(k);
            // A period that ends before it begins is cut to zero length at its end, so that the
            // range below is not reversed.
            m_boundaries[2 * k] = periodEnd(k);
        }
        // The division is made per period, so an incomplete last row is dropped and not carried
        // into the next period. With a ratio of 200, periods of 450 and 700 inner rows give 2 and
        // 3 rows.
        m_total +=
            m_inner->rowCountIn(Vtl15CmtDateTimeRange(periodBegin(k), periodEnd(k))) / m_ratio;
        // Running totals: with 2 and 5 stored, table indexes 0 and 1 lie in the first period and 2
        // to 4 in the second.
        m_cumulative.append(quint64(m_total));
    }
    // Rows are numbered from 1 within a period, so this is the first row of the table.
    m_cursor.moveTo(0, 1);
    m_attached.setValue(1);
    return Status_Ok;
}

Status Vtl15CestAggregatedTableReaderDecorator::detach()
{
    if (bool(m_attached)) {
        m_attached.setValue(0);
        return Status_Ok;
    }
    // Reached only when the table was not attached: the cursor is cleared, and the call reports an
    // error.
    m_cursor.clear();
    return Status_OperationError;
}

// Common exit of failed seeks: the old position is lost, and the returned time is invalid.
Vtl15CmtDateTime Vtl15CestAggregatedTableReaderDecorator::invalidate()
{
    m_cursor.clear();
    return {};
}

int Vtl15CestAggregatedTableReaderDecorator::periodOf(Vtl15CmtDateTime t) const
{
    // Boundaries 2k and 2k + 1 both belong to period k, so halving the boundary index gives the
    // period: 4 and 5 give period 2.
    return MergedRunCursor::runOf(m_boundaries, t, nullptr) / 2;
}

// Moves the inner reader as a side effect, and some callers want only that. The cursor gives a
// nominal stamp; the returned time is that of the first inner row not before it, so it can be
// later than the stamp.
Vtl15CmtDateTime Vtl15CestAggregatedTableReaderDecorator::rowTime(const MergedRunCursor& cursor)
{
    const Vtl15CmtDateTime stamp = cursor.dateTime(m_boundaries, m_rowSpan.nanoseconds());
    if (!m_inner || !stamp.isValid())
        return {};
    return m_inner->seekFirstNotBefore(stamp);
}

MergedRunCursor
Vtl15CestAggregatedTableReaderDecorator::previousOf(const MergedRunCursor& cursor) const
{
    // Works on a copy, so the table's own cursor stays where it is.
    MergedRunCursor previous = cursor;
    previous.previous();
    return previous;
}

int Vtl15CestAggregatedTableReaderDecorator::rowCountIn(const Vtl15CmtDateTimeRange& range)
{
    if (!isReady() || periodCount() == 0 || range.begin().nanoseconds() < m_rowSpan.nanoseconds())
        return 0;
    const int endPeriod = periodOf(range.end());
    MergedRunCursor before(m_cumulative);
    qint64 count = 0;
    for (int p = periodOf(range.begin()); p < periodCount() && endPeriod >= p; ++p) {
        // A range that begins before the period counts from the period's begin, so into is 0.
        const quint64 into =
            range.begin() > periodBegin(p) ? (range.begin() - periodBegin(p)).nanoseconds() : 0;
        const quint64 row = MergedRunCursor::periodsFromRunBegin(into, m_rowSpan.nanoseconds());
        // The inner rows of row `row` begin after the row before it: counting from the row's own
        // time would leave that row out.
        Vtl15CmtDateTime from = periodBegin(p);
        // If the range begins in row 3, row 2 is located and counting starts 1 ns after its time,
        // which leaves out the last inner row of row 2. For the first row the period's begin is
        // kept.
        if (row > 1) {
            before.moveTo(p, row - 1);
            from = rowTime(before) + Vtl15CmtDateTimeSpan(1);
        }
        const Vtl15CmtDateTime to = std::min(range.end(), periodEnd(p));
        // Whole rows are counted per period, in the same way as in attach().
        if (from.isValid() && from <= to)
            count += m_inner->rowCountIn(Vtl15CmtDateTimeRange(from, to)) / m_ratio;
    }
    // Counting has moved the inner reader, so it is returned to the current row.
    rowTime(m_cursor);
    return int(count);
}

int Vtl15CestAggregatedTableReaderDecorator::rowCount()
{
    return isReady() ? int(m_total) : 0;
}

int Vtl15CestAggregatedTableReaderDecorator::rowDataSize()
{
    return isReady() ? m_inner->rowDataSize() : 0;
}

// Starts at the row that t falls into, or at row 1 if t lies before the period, and moves on to
// the first row of later periods until an inner row is found that still belongs to the period.
Vtl15CmtDateTime Vtl15CestAggregatedTableReaderDecorator::seekFirstNotBefore(Vtl15CmtDateTime t)
{
    if (!bool(m_attached) || !m_inner || periodCount() == 0)
        return invalidate();
    int p = periodOf(t);
    quint64 r = 1;
    if (!(t < periodBegin(p))) {
        const quint64 into = (t - periodBegin(p)).nanoseconds();
        r = std::max<quint64>(1,
                              MergedRunCursor::periodsFromRunBegin(into, m_rowSpan.nanoseconds()));
    }
    for (; p < periodCount(); ++p, r = 1) {
        m_cursor.moveTo(p, r);
        const Vtl15CmtDateTime reached = rowTime(m_cursor);
        // No inner row exists at or after this stamp, so later periods cannot have one either.
        if (!reached.isValid())
            break;
        // The row found may belong to a later period if this one lacks data. With an end at
        // 12:00:00.000, a row at 12:00:00.150 is accepted, while one at 12:00:00.250 sends the
        // search to the next period.
        if (reached <= periodEnd(p) + Vtl15CmtDateTimeSpan(kPeriodEndToleranceNs))
            return reached;
    }
    return invalidate();
}

Vtl15CmtDateTime Vtl15CestAggregatedTableReaderDecorator::seekToIndex(int index)
{
    if (!bool(m_attached) || !m_inner || index < 0 || qint64(index) >= m_total)
        return invalidate();
    m_cursor.seek(quint64(index));
    return rowTime(m_cursor);
}

Vtl15CmtDateTime Vtl15CestAggregatedTableReaderDecorator::seekPrevious()
{
    if (!isReady())
        return invalidate();
    m_cursor.previous();
    // A step before the first row leaves no position. The caller has to seek again by time or
    // index before it can step further.
    if (m_cursor.isNull())
        return invalidate();
    return rowTime(m_cursor);
}

Vtl15CmtDateTime Vtl15CestAggregatedTableReaderDecorator::seekNext()
{
    if (!isReady())
        return invalidate();
    m_cursor.next();
    if (m_cursor.isNull())
        return invalidate();
    return rowTime(m_cursor);
}

qint64 Vtl15CestAggregatedTableReaderDecorator::currentIndex()
{
    // 0 is also the answer of a table that is not ready, so it does not prove that the cursor is
    // on the first row.
    return isReady() ? qint64(m_cursor.globalIndex()) : 0;
}

int Vtl15CestAggregatedTableReaderDecorator::columnCount()
{
    return isReady() ? m_requests.size() : 0;
}

Vtl15CmgValueTypeWithUnit Vtl15CestAggregatedTableReaderDecorator::columnValueType(int column)
{
    if (!isReady() || column < 0 || column >= m_requests.size())
        return {};
    return m_requests.at(column);
}

Vtl15CmtDateTimeSpan Vtl15CestAggregatedTableReaderDecorator::columnNominalSpan(int column)
{
    // The span is that of the inner table's column, not the longer m_rowSpan of the merged rows.
    return isReady() ? m_inner->columnNominalSpan(column) : Vtl15CmtDateTimeSpan();
}

Vtl15CmtDateTimeSpan Vtl15CestAggregatedTableReaderDecorator::columnRowDuration(int column)
{
    return isReady() ? m_inner->columnRowDuration(column) : Vtl15CmtDateTimeSpan();
}

Vtl15CmtDateTimeSpan Vtl15CestAggregatedTableReaderDecorator::rowDuration()
{
    if (!isReady())
        return {};
    // The previous row is located first and the current one second, so the inner reader ends up on
    // the current row.
    const Vtl15CmtDateTime before = rowTime(previousOf(m_cursor));
    const Vtl15CmtDateTime current = rowTime(m_cursor);
    if (!current.isValid())
        return {};
    // The first row has no earlier time to measure from, so the nominal span is used.
    if (!before.isValid() || !(before < current))
        return m_rowSpan;
    const Vtl15CmtDateTimeSpan distance = current - before;
    // A larger distance is taken as a gap and not as a long row. With a nominal 600 s, a distance
    // of 610 s is returned as it is, but 1000 s exceeds 900 s and gives 600 s.
    return double(distance.nanoseconds()) > 1.5 * double(m_rowSpan.nanoseconds()) ? m_rowSpan
                                                                                  : distance;
}

// Computes the value anew on each call by walking the inner rows of the current row backwards. The
// calculators take no argument in add(): they read their column models, which is why the inner
// reader's position has to be right at each step. NaN for a column without a calculator or a
// cursor beyond the last period.
double Vtl15CestAggregatedTableReaderDecorator::value(int column)
{
    if (!isReady() || column < 0 || size_t(column) >= m_calculators.size()
        || !m_calculators.at(size_t(column)) || m_cursor.run() >= periodCount())
        return qQNaN();
    Vtl15ImstAvgCalculator& calculator = *m_calculators.at(size_t(column));
    // A calculator keeps its sums between calls, so those of the previous row have to be cleared.
    calculator.reset();
    const Vtl15CmtDateTime begin = periodBegin(int(m_cursor.run()));
    const Vtl15CmtDateTime before = rowTime(previousOf(m_cursor));
    const Vtl15CmtDateTimeSpan oneNs(1);
    // Inner rows stamped exactly at the period's begin or at the previous row's time belong to
    // what came before, so the lower limit lies 1 ns later.
    const Vtl15CmtDateTime lower =
        before.isValid() && begin < before ? before + oneNs : begin + oneNs;
    // With row times 600 s and 1200 s after the begin and inner rows every 3 s, the second row
    // takes 1200, 1197 and so on down to 603, which makes 200 calls of add().
    for (Vtl15CmtDateTime t = rowTime(m_cursor); t.isValid() && !(t < lower) && begin < t;
         t = m_inner->seekPrevious())
        calculator.add();
    // The walk ends before the row, so the inner reader is set back for later calls.
    rowTime(m_cursor);
    return calculator.result();
}

Vtl15ImstAggregateColumnModel* Vtl15CestAggregatedTableReaderDecorator::column(int column)
{
    if (!m_inner || column < 0 || column >= m_inner->columnCount())
        return nullptr;
    // This is the inner table's model, so it gives the value of a single inner row and not the
    // merged one. Indexes from the request count on reach the hidden columns.
    return m_inner->column(column);
}

Vtl15CmtDateTimeRange Vtl15CestAggregatedTableReaderDecorator::range()
{
    // Needs no attach(), only an inner reader.
    return m_inner ? m_inner->range() : Vtl15CmtDateTimeRange();
}

bool Vtl15CestAggregatedTableReaderDecorator::rowFlag()
{
    return false;
}

} // namespace Vtl15
