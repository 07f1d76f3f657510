#pragma once

#include "ReportsPowerZeroLimit.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QVector>

namespace Reports {

// What the norm-report evaluation reads of a recording over the report period: the values of
// columns, without the rows the flag mode rejects, whole or split by the active power. Every
// operation returns a new container; a column the recording does not hold gives no values.
// Flag modes: 0 keeps every row, 1 the rows whose flags have bit 6 clear, 2 those with bit 0
// clear, any other mode no row. Called on the norm-report thread only.
class IReportsGeneralInfo
{
public:
    using Column = Vtl15::Vtl15CmgValueTypeWithUnit;
    using Columns = QVector<Column>;
    using ValueVector = QVector<double>;
    using ColumnTable = QHash<Column, ValueVector>;
    // By power class (ReportsPowerZero 0-4).
    using ClassTable = QMap<ReportsPowerZero, ColumnTable>;
    // By the slot of the power class (powerZeroIndex).
    using KeyTable = QHash<int, ColumnTable>;
    using CountTable = QHash<Column, int>;
    // Events with the power class at their start.
    using EventList = QVector<QPair<Vtl15::Vtl15CmstSingleEvent, int>>;

    virtual ~IReportsGeneralInfo() = default;

    // The numbers of the value column (column 1 behind a leading time-flags column, else 0).
    virtual ValueVector values(const Columns& columns, quint8 averaging, int flagMode) const = 0;
    virtual ValueVector valuesInRange(const Columns& columns, quint8 averaging, int flagMode,
                                      const Vtl15::Vtl15CmtDateTimeRange& period) const = 0;
    // The values whose power (the power column's value of the row) passes the limit's test.
    virtual ValueVector valuesWithPowerZero(const Columns& columns, quint8 averaging, int flagMode,
                                            const Column& powerColumn,
                                            const ReportsPowerZeroLimit& limit) const = 0;
    // The value column's values (NaN included) by the class of the fast-stream active power at
    // the row's second; rows without a class (rejected, out of the period, NaN) count as excluded.
    virtual ClassTable valuesByPowerClass(int flagMode, const Columns& columns,
                                          const ReportsPowerZeroLimit& limit) const = 0;
    // Z where X equals the target, else Z interpolated linearly between the nearest points
    // above and below the target; rows with Y not below the Y limit are left out. Empty when
    // neither an exact match nor points on both sides exist.
    virtual ValueVector interpolatedValue(int flagMode, qint32 unit, quint8 averaging,
                                          const Vtl15::Vtl15CmgValueType& z,
                                          const Vtl15::Vtl15CmgValueType& y, double yLimit,
                                          const Vtl15::Vtl15CmgValueType& x,
                                          double targetX) const = 0;
    // Every number of columns 1 onward, per column. Three columns whose second is the secondary
    // flags (measure type 254) and third Pst or Plt are read as columnValuesWithPowerZero
    // without a power test.
    virtual ColumnTable columnValues(const Columns& columns, quint8 averaging,
                                     int flagMode) const = 0;
    // The flicker values with their flag words, one entry per kept row in each of three columns:
    // the row flags (column 0), the secondary flags (the second column, measure type 254; 0 when
    // the recording holds none) and the Pst or Plt values behind them. Rows from the period's
    // start to its end, both included, with a value. Rows are kept by the flag words of the value
    // when the analyzer's firmware predates its model's current version, else by the flag mode
    // on column 0. A power column behind the value column (or else the limit's first) limits the
    // rows to those whose power passes the limit's test.
    virtual ColumnTable columnValuesWithPowerZero(quint8 averaging, int flagMode,
                                                  const Columns& columns,
                                                  const ReportsPowerZeroLimit& limit) const = 0;
    // The values of the rows whose power passes the limit's test; strict keeps only complete rows
    // (no NaN in a column of the power column's phase group) with every value, NaN included.
    virtual ColumnTable columnValuesWithPowerFilter(quint8 averaging, int flagMode,
                                                    const Columns& columns,
                                                    const Column& powerColumn, bool strict,
                                                    const ReportsPowerZeroLimit& limit) const = 0;
    // The differences of consecutive values of every column (the limit's power columns
    // included) by the power class of the column's phase group; no difference for a column's
    // first value.
    virtual ClassTable incrementsByPowerClass(quint8 averaging, int flagMode,
                                              const Columns& columns,
                                              const ReportsPowerZeroLimit& limit) const = 0;
    // The values of every column by the power class of the power column of its phase group.
    virtual KeyTable columnValuesByPowerKey(quint8 averaging, int flagMode, const Columns& columns,
                                            const Columns& powerColumns,
                                            const ReportsPowerZeroLimit& limit) const = 0;
    // How many values each column has (0 when none).
    virtual CountTable valueCounts(quint8 averaging, int flagMode, const Columns& columns,
                                   quint8 flagsAveraging) const = 0;
    // The recorded events of the identifiers (measure type, channel, source) in the period, each
    // with the power state of its phase group at its start: the state of the first power-timeline
    // entry not earlier than the start (0 above the upper limit, 1 within, 2 below the lower
    // limit, 4 in a gap or without a timeline); 3 for every event without power state.
    virtual EventList eventsWithPowerClass(const QSet<Vtl15::Vtl15CmgValueMacroType>& identifiers,
                                           quint8 averaging, bool withPowerState,
                                           const QVector<quint8>& powerChannels,
                                           const ReportsPowerZeroLimit& limit) const = 0;
    // The load currents IL of the report's TDD settings (NaN: automatic).
    virtual double loadCurrentFirst() const = 0;
    virtual double loadCurrentSecond() const = 0;
    // As columnValues over an explicit period (the flicker flag words are not read here): the
    // day-by-day checks read each day's columns in one pass.
    virtual ColumnTable columnValuesInRange(const Columns& columns, quint8 averaging, int flagMode,
                                            const Vtl15::Vtl15CmtDateTimeRange& period) const = 0;
};

} // namespace Reports
