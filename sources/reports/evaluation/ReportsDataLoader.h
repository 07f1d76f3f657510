#pragma once

#include "IReportsGeneralInfo.h"
#include "ReportsTableReaderSource.h"
#include "Vtl15IestEventsReader.h"

#include <QtCore/QPair>

#include <limits>
#include <memory>
#include <utility>

namespace Vtl15 {

class Vtl15CpsGeneral;

// The one road by which the norm-report evaluation reads a recording: every call opens a fresh
// table reader of the source over the report period (the rows stamped at start < time <= end: a
// row is stamped at the end of its interval) and walks it
// once; nothing is cached and no call changes the loader. Built on the GUI thread before the
// norm-report thread starts, used on that thread only, destroyed after it has ended.
class ReportsDataLoader final : public Reports::IReportsGeneralInfo
{
public:
    // (time in ns, value)
    using TimedValues = QVector<QPair<quint64, double>>;

    // loadCurrentFirst and loadCurrentSecond: the load currents IL of the report's TDD settings
    // (NaN when the user chose automatic), passed to every reader.
    // events: the events source of the recording, owned; without one there are no events.
    ReportsDataLoader(const Vtl15CmtDateTimeRange& period,
                      std::unique_ptr<Reports::ReportsTableReaderSource> source,
                      double loadCurrentFirst, double loadCurrentSecond,
                      std::unique_ptr<Vtl15IestEventsReader> events = nullptr);

    ValueVector values(const Columns& columns, quint8 averaging, int flagMode) const override;
    ValueVector valuesInRange(const Columns& columns, quint8 averaging, int flagMode,
                              const Vtl15CmtDateTimeRange& period) const override;
    ValueVector valuesWithPowerZero(const Columns& columns, quint8 averaging, int flagMode,
                                    const Column& powerColumn,
                                    const Reports::ReportsPowerZeroLimit& limit) const override;
    ClassTable valuesByPowerClass(int flagMode, const Columns& columns,
                                  const Reports::ReportsPowerZeroLimit& limit) const override;
    ValueVector interpolatedValue(int flagMode, qint32 unit, quint8 averaging,
                                  const Vtl15CmgValueType& z, const Vtl15CmgValueType& y,
                                  double yLimit, const Vtl15CmgValueType& x,
                                  double targetX) const override;
    ColumnTable columnValues(const Columns& columns, quint8 averaging, int flagMode) const override;
    ColumnTable
    columnValuesWithPowerZero(quint8 averaging, int flagMode, const Columns& columns,
                              const Reports::ReportsPowerZeroLimit& limit) const override;
    ColumnTable
    columnValuesWithPowerFilter(quint8 averaging, int flagMode, const Columns& columns,
                                const Column& powerColumn, bool strict,
                                const Reports::ReportsPowerZeroLimit& limit) const override;
    ClassTable incrementsByPowerClass(quint8 averaging, int flagMode, const Columns& columns,
                                      const Reports::ReportsPowerZeroLimit& limit) const override;
    KeyTable columnValuesByPowerKey(quint8 averaging, int flagMode, const Columns& columns,
                                    const Columns& powerColumns,
                                    const Reports::ReportsPowerZeroLimit& limit) const override;
    CountTable valueCounts(quint8 averaging, int flagMode, const Columns& columns,
                           quint8 flagsAveraging) const override;
    EventList eventsWithPowerClass(const QSet<Vtl15CmgValueMacroType>& identifiers,
                                   quint8 averaging, bool withPowerState,
                                   const QVector<quint8>& powerChannels,
                                   const Reports::ReportsPowerZeroLimit& limit) const override;
    double loadCurrentFirst() const override { return m_loadCurrentFirst; }
    double loadCurrentSecond() const override { return m_loadCurrentSecond; }
    ColumnTable columnValuesInRange(const Columns& columns, quint8 averaging, int flagMode,
                                    const Vtl15CmtDateTimeRange& period) const override;

    // The numbers of column 1 with their row times, without the rows the flag mode rejects.
    TimedValues loadTimedValues(const Columns& columns, quint8 averaging, int flagMode) const;

    const Vtl15CmtDateTimeRange& period() const { return m_period; }

    // Whether the norm report can evaluate the recording of these general settings: never
    // without an allowed clamps type; always for a norm of the Polish catalogue country (not
    // the micro-installation one); for a norm with the extended unbalance parameters when the
    // analyzer recorded in the Polish or GOST standard mode, or else when it is an R26.
    static bool canEvaluateRecording(const Vtl15CpsGeneral& general);
    // The same over the facts (standardMode a RegistrationStandardMode, analyzerType an
    // AnalyzerType).
    static bool canEvaluateRecording(bool clampsAllowed, bool polishNorm, bool unbalanceExtended,
                                     int standardMode, int analyzerType);

    // The time-flags column (measure type 231, channel 254, value 254) at an averaging.
    static Column timeFlagsColumn(quint8 averaging);
    static bool isTimeFlagsColumn(const Column& column);
    // Whether the flag mode keeps a row with these flags (the value as a 16-bit integer; a NaN
    // counts as no flag set).
    static bool acceptsFlags(int flagMode, double flags);
    // The test of a power value against the limit's selected classes.
    static bool passesPowerTest(double power, const Reports::ReportsPowerZeroLimit& limit);

private:
    // One row of a run read at once: its value in each column (NaN outside the columns).
    class RunRow
    {
    public:
        RunRow(const double* first, int stride, int columns)
            : m_first(first)
            , m_stride(stride)
            , m_columns(columns)
        {
        }
        double value(int column) const
        {
            return column >= 0 && column < m_columns ? m_first[qint64(column) * m_stride]
                                                     : std::numeric_limits<double>::quiet_NaN();
        }

    private:
        const double* m_first = nullptr;
        int m_stride = 0;
        int m_columns = 0;
    };

    // Calls perRow(row, t) for every row of the period, in runs read at once, after
    // expectRows(n) with the number of rows the reader counts in the period; false without a
    // reader.
    template <typename RowFunction, typename ExpectFunction>
    bool walk(quint8 averaging, const Columns& columns, const Vtl15CmtDateTimeRange& period,
              RowFunction&& perRow, ExpectFunction&& expectRows) const;
    template <typename RowFunction>
    bool walk(quint8 averaging, const Columns& columns, const Vtl15CmtDateTimeRange& period,
              RowFunction&& perRow) const
    {
        return walk(averaging, columns, period, std::forward<RowFunction>(perRow), [](int) {});
    }
    // Tells that no reader of the columns was made: a debug line when the recording does not
    // keep one of them (a normal situation), else the warning.
    void tellNoReader(const Columns& columns, const char* warning) const;
    // As walk, perRow(reader, t) asking the reader standing on each row.
    template <typename RowFunction>
    bool walkReader(quint8 averaging, const Columns& columns, const Vtl15CmtDateTimeRange& period,
                    RowFunction&& perRow) const;
    ColumnTable readColumns(const Columns& columns, quint8 averaging, int flagMode,
                            const Vtl15CmtDateTimeRange& period) const;
    // limit: null for no power test.
    ColumnTable readFlagWords(quint8 averaging, int flagMode, const Columns& columns,
                              const Reports::ReportsPowerZeroLimit* limit) const;
    ValueVector readValues(const Columns& columns, quint8 averaging, int flagMode,
                           const Vtl15CmtDateTimeRange& period, const Column* powerColumn,
                           const Reports::ReportsPowerZeroLimit* limit) const;

    Vtl15CmtDateTimeRange m_period;
    std::unique_ptr<Reports::ReportsTableReaderSource> m_source;
    double m_loadCurrentFirst = 0.0;
    double m_loadCurrentSecond = 0.0;
    std::unique_ptr<Vtl15IestEventsReader> m_events;
};

} // namespace Vtl15
