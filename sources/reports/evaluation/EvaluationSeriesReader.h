#pragma once

#include "IReportsGeneralInfo.h"
#include "ReportsMicroinstallationSettings.h"
#include "Vtl15Averaging.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>

namespace Reports {

// How the norm evaluation names and reads its series: the channel sets of the mains type, the
// power classes evaluated, the reads of one series per power class and of power-limited key
// tables, and the power columns of the micro-installation reports. Borrows the loader; holds
// copies of everything else and no mutable state, so one reader serves one report run on the
// norm-report thread.
class EvaluationSeriesReader
{
public:
    using Series = QVector<double>;
    using Column = IReportsGeneralInfo::Column;
    using Columns = IReportsGeneralInfo::Columns;

    static constexpr quint8 kTenMinutes = Vtl15::Averaging_10min;
    static constexpr quint8 kFifteenMinutes = Vtl15::Averaging_15min;
    static constexpr quint8 kTenSeconds = Vtl15::Averaging_10s;
    static constexpr quint8 kThreeSeconds = Vtl15::Averaging_3s;
    static constexpr quint8 kTwoHours = Vtl15::Averaging_120min;
    static constexpr quint8 kTotalChannel = 14;
    static constexpr qint32 kAggregated = 130;
    static constexpr qint32 kCounted = 131;
    static constexpr qint32 kNoOrder = -1;

    EvaluationSeriesReader(const IReportsGeneralInfo& loader, quint8 mainsType, int flaggingMode,
                           bool microinstallation,
                           const ReportsMicroinstallationSettings& microinstallationSettings);

    const IReportsGeneralInfo& loader() const { return m_loader; }
    int flaggingMode() const { return m_flaggingMode; }
    quint8 mainsType() const { return m_mainsType; }
    bool isMicroinstallation() const { return m_microinstallation; }
    const ReportsMicroinstallationSettings& microinstallationSettings() const { return m_settings; }

    QList<quint8> voltageChannels() const;
    QList<quint8> currentChannels() const;
    // The current channels, with the total when the mains type has it.
    QList<quint8> currentChannelsWithTotal() const;
    // The smallest voltage channel (0 when the mains type has none).
    quint8 referenceVoltageChannel() const;
    bool hasTotalChannel() const;
    // The phase group (7, 8, 9 or the total 14) of a measure channel.
    static quint8 phaseGroup(quint8 channel);

    static Column column(quint8 measureType, quint8 channel, qint32 valueCode, quint8 averaging,
                         qint32 unit = 0, int order = kNoOrder);
    // The interval flag column (231, 254, 254) at an averaging.
    static Column flagColumn(quint8 averaging);
    // The flag averaging of a read: the 10-minute code for the 15-minute code, else the averaging.
    static quint8 flagAveraging(quint8 averaging);

    // The standard-report series of one value, with the flag column at flagAverage.
    Series read(quint8 measureType, quint8 channel, qint32 valueCode, quint8 averaging,
                quint8 flagAverage, qint32 unit = 0, int order = kNoOrder) const;
    Series readType(const Vtl15::Vtl15CmgValueType& valueType, quint8 averaging, quint8 flagAverage,
                    qint32 unit = 0) const;
    // Reads the standard-report series of several columns of one averaging in one pass and keeps
    // them, so that the reads of any of them that follow take no further pass over the period.
    void keepAll(const Columns& columns, quint8 averaging, quint8 flagAverage) const;
    // Drops the kept series, so that the next reads take them from the recording again.
    void forgetKept() const { m_kept.clear(); }
    Series readTypeInRange(const Vtl15::Vtl15CmgValueType& valueType, quint8 averaging,
                           const Vtl15::Vtl15CmtDateTimeRange& period, qint32 unit = 0) const;
    // The standard-report series of several columns of one averaging, keyed by column, each the
    // series read gives for it alone (the unit and order are those of the column), read in one
    // pass over the period; a column without values is absent.
    IReportsGeneralInfo::ColumnTable readAll(const Columns& columns, quint8 averaging,
                                             quint8 flagAverage) const;
    // As readAll, except that a pass that finds nothing reads the columns one by one: a reader
    // over them all is not made when the recording lacks one of them, and each of the others
    // keeps the values it holds.
    IReportsGeneralInfo::ColumnTable readEach(const Columns& columns, quint8 averaging,
                                              quint8 flagAverage) const;
    // As readAll over an explicit period, with the flag column at the averaging's flag
    // averaging: each column's series is the one readInRange gives for it alone.
    IReportsGeneralInfo::ColumnTable
    readAllInRange(const Columns& columns, quint8 averaging,
                   const Vtl15::Vtl15CmtDateTimeRange& period) const;
    // As read, over an explicit period.
    Series readInRange(quint8 measureType, quint8 channel, qint32 valueCode, quint8 averaging,
                       const Vtl15::Vtl15CmtDateTimeRange& period, qint32 unit = 0,
                       int order = kNoOrder) const;
    // The series of a power class: standardReport reads every value, another class the values
    // whose power of the channel's phase group passes the single-class limit.
    Series readByPowerClass(ReportsPowerZero powerClass, quint8 averaging, qint32 unit,
                            quint8 measureType, quint8 channel, qint32 valueCode,
                            int order = kNoOrder) const;
    // The series of a measure on each channel by power-class slot for the micro-installation
    // norm; an empty table for other norms.
    IReportsGeneralInfo::KeyTable readPowerLimited(quint8 averaging, qint32 unit,
                                                   quint8 measureType,
                                                   const QList<quint8>& channels,
                                                   qint32 valueCode) const;
    // One power-limited key-table read of the given value columns, with the active power of
    // each channel's phase group as power columns; an empty table for other norms.
    IReportsGeneralInfo::KeyTable readKeyTable(quint8 averaging, const Columns& values,
                                               const QList<quint8>& powerChannels) const;
    // The series of a column in a class's table of a key table.
    static Series seriesOf(const IReportsGeneralInfo::KeyTable& table, ReportsPowerZero powerClass,
                           const Column& column);

    // The active power of every current channel (and the total) for the micro-installation
    // norm; empty for other norms.
    Columns powerTypes(quint8 averaging, bool withTotal) const;
    ReportsPowerZeroLimit powerZeroLimit(const QVector<ReportsPowerZero>& classes, quint8 averaging,
                                         bool withTotal) const;
    // standardReport for ordinary norms; the used split classes (and excluded) otherwise.
    QVector<ReportsPowerZero> powerClasses(bool withExcluded) const;
    // standardReport logs "invalid ReportsPowerZero" and answers false.
    bool isMicroinstallationChannelEnabled(ReportsPowerZero powerClass, quint8 channel) const;

private:
    using SeriesKey = QPair<Column, Column>;

    static quint8 powerMeasureType(quint8 averaging);
    // Whether the series of an averaging are kept for the run: those of the second averagings
    // are too long to hold.
    static bool isKeptAveraging(quint8 averaging);
    // Whether readAll reads its columns (each named once) one by one, as read does.
    static bool readsOneByOne(const Columns& columns, quint8 averaging);

    // The series keepAll read over the report period, by flag column and value column; a
    // column without values keeps an empty series.
    mutable QHash<SeriesKey, Series> m_kept;

    const IReportsGeneralInfo& m_loader;
    quint8 m_mainsType = 0;
    int m_flaggingMode = 0;
    bool m_microinstallation = false;
    ReportsMicroinstallationSettings m_settings;
};

} // namespace Reports
