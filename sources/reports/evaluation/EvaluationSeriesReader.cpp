/*
 * Builds a column from measure type, channel, value code and averaging, sets the interval-flag
 * column in front of it and hands both to the loader, which does the actual reading.
 * Standard-report reads end in readType, which looks among the series kept by keepAll before it
 * asks the loader, so keepAll has to run before the reads it is meant to serve. Reads over an
 * explicit period bypass the kept series. The power-class and key-table reads add active-power
 * columns and a limit by which the loader splits the values. For a norm other than
 * micro-installation the key tables and power columns come back empty and the standard classes
 * apply.
 */
#include "EvaluationSeriesReader.h"

#include "EvaluationStatistics.h"
#include "EventSourceMapping.h"
#include "MainsChannels.h"
#include "Vtl15CmgMap.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Reports {
namespace {

// Fills both the channel and the value code of the flag column, since flags describe an interval
// and not a phase.
constexpr quint8 kNoChannel = 254;

// The phase group (measure channel of the phase's current) of each phase.
const Vtl15::Vtl15CmgMap<int, quint8>& phaseGroups()
{
    // Built on the first call and shared afterwards. A wire without an entry here falls to the
    // default that the caller passes to value.
    static const Vtl15::Vtl15CmgMap<int, quint8> table = Vtl15::Vtl15CmgMap<int, quint8>()
        << qMakePair(int(Vtl15::Wire_L1), quint8(7)) << qMakePair(int(Vtl15::Wire_L2), quint8(8))
        << qMakePair(int(Vtl15::Wire_L3), quint8(9));
    return table;
}

} // namespace

EvaluationSeriesReader::EvaluationSeriesReader(
    const IReportsGeneralInfo& loader, quint8 mainsType, int flaggingMode, bool microinstallation,
    const ReportsMicroinstallationSettings& microinstallationSettings)
    : m_loader(loader)
    , m_mainsType(mainsType)
    , m_flaggingMode(flaggingMode)
    , m_microinstallation(microinstallation)
    , m_settings(microinstallationSettings)
{
}

QList<quint8> EvaluationSeriesReader::voltageChannels() const
{
    // The last argument selects voltage channels here and current channels in the next two
    // methods; the third one adds the total.
    return mainsChannels(m_mainsType, false, false, true);
}

QList<quint8> EvaluationSeriesReader::currentChannels() const
{
    return mainsChannels(m_mainsType, false, false, false);
}

QList<quint8> EvaluationSeriesReader::currentChannelsWithTotal() const
{
    return mainsChannels(m_mainsType, false, hasTotalChannel(), false);
}

quint8 EvaluationSeriesReader::referenceVoltageChannel() const
{
    const QList<quint8> channels = voltageChannels();
    // The empty test has to come first, because min_element of an empty list returns end, which
    // must not be dereferenced. Channels 3, 1, 2 give 1.
    return channels.isEmpty() ? 0 : *std::min_element(channels.begin(), channels.end());
}

bool EvaluationSeriesReader::hasTotalChannel() const
{
    return installationChannel(m_mainsType) == kTotalChannel;
}

quint8 EvaluationSeriesReader::phaseGroup(quint8 channel)
{
    // Goes from channel to wire and from wire to group: a channel on L2 gives 8, and one whose
    // wire is none of L1 to L3 gives the total, 14.
    return phaseGroups().value(channelWire(channel), kTotalChannel);
}

EvaluationSeriesReader::Column EvaluationSeriesReader::column(quint8 measureType, quint8 channel,
                                                              qint32 valueCode, quint8 averaging,
                                                              qint32 unit, int order)
{
    // The order belongs to the value type, while averaging and unit belong to the column. To find
    // a series in a returned table, build the column with the same arguments as for the request.
    return Column(Vtl15::Vtl15CmgValueType(measureType, channel, valueCode, order),
                  Vtl15::Averaging(averaging), unit);
}

EvaluationSeriesReader::Column EvaluationSeriesReader::flagColumn(quint8 averaging)
{
    return column(Vtl15::MTTimeFlags, kNoChannel, kNoChannel, averaging);
}

quint8 EvaluationSeriesReader::flagAveraging(quint8 averaging)
{
    return averaging == kFifteenMinutes ? kTenMinutes : averaging;
}

quint8 EvaluationSeriesReader::powerMeasureType(quint8 averaging)
{
    // The 15-minute power is a measure type of its own, so the type and the averaging of a power
    // column must come from the same averaging code.
    return averaging == kFifteenMinutes ? Vtl15::MTPowerP15Min : Vtl15::MTPowerP;
}

EvaluationSeriesReader::Series EvaluationSeriesReader::read(quint8 measureType, quint8 channel,
                                                            qint32 valueCode, quint8 averaging,
                                                            quint8 flagAverage, qint32 unit,
                                                            int order) const
{
    return readType(Vtl15::Vtl15CmgValueType(measureType, channel, valueCode, order), averaging,
                    flagAverage, unit);
}

EvaluationSeriesReader::Series
EvaluationSeriesReader::readType(const Vtl15::Vtl15CmgValueType& valueType, quint8 averaging,
                                 quint8 flagAverage, qint32 unit) const
{
    // keepAll forms its keys with this same call, so a lookup here matches what was stored there.
    const Columns types = seriesTypes(flagAverage, valueType, averaging, unit);
    const auto kept = m_kept.constFind(SeriesKey(types.at(0), types.at(1)));
    // A kept series may be empty; that still counts as a hit and saves another pass for a column
    // known to have no values.
    if (kept != m_kept.constEnd())
        return *kept;
    // A miss is read but not stored: keepAll alone fills the kept series.
    return m_loader.values(types, averaging, m_flaggingMode);
}

void EvaluationSeriesReader::keepAll(const Columns& columns, quint8 averaging,
                                     quint8 flagAverage) const
{
    if (!isKeptAveraging(averaging))
        return;
    // Each column under the key its own read would have; a column of another averaging is
    // left to that read.
    Columns missing;
    // Runs parallel to missing: the key at position i belongs to the column at position i.
    QVector<SeriesKey> keys;
    for (const Column& c : columns) {
        const Columns types = seriesTypes(flagAverage, c.valueType(), averaging, c.unit());
        const SeriesKey key(types.at(0), types.at(1));
        // Skips a column whose own read would ask for a different one, a column already kept and a
        // column named twice. With 10-minute averaging, the list A, A and a 2-hour B leaves a
        // single A to read.
        if (!(key.second == c) || m_kept.contains(key) || keys.contains(key))
            continue;
        missing << c;
        keys << key;
    }
    if (missing.isEmpty())
        return;
    // Uses readEach so that one column absent from the recording does not leave the others empty.
    const IReportsGeneralInfo::ColumnTable table = readEach(missing, averaging, flagAverage);
    // A column absent from the table yields an empty series, which is stored too, so that readType
    // does not search for it again.
    for (int i = 0; i < missing.size(); ++i)
        m_kept.insert(keys.at(i), table.value(missing.at(i)));
}

bool EvaluationSeriesReader::isKeptAveraging(quint8 averaging)
{
    return averaging != kTenSeconds && averaging != kThreeSeconds;
}

bool EvaluationSeriesReader::readsOneByOne(const Columns& columns, quint8 averaging)
{
    // The ten-second series leave out the rows without flags, and the loader reads two columns
    // behind the flags whose first is the flicker flags with the flag words.
    return averaging == kTenSeconds
        || (columns.size() == 2
            && quint8(columns.first().valueType().measureType()) == Vtl15::MTFlickerFlags);
}

IReportsGeneralInfo::ColumnTable
EvaluationSeriesReader::readAll(const Columns& columns, quint8 averaging, quint8 flagAverage) const
{
    // Duplicates go before readsOneByOne is asked, as its test counts columns. The order of first
    // appearance is kept.
    Columns unique;
    for (const Column& c : columns) {
        if (!unique.contains(c))
            unique << c;
    }
    IReportsGeneralInfo::ColumnTable table;
    if (unique.isEmpty())
        return table;
    if (readsOneByOne(unique, averaging)) {
        for (const Column& c : qAsConst(unique)) {
            const Series series =
                m_loader.values({flagColumn(flagAverage), c}, averaging, m_flaggingMode);
            if (!series.isEmpty())
                table.insert(c, series);
        }
        return table;
    }
    // The flag column comes first and serves all the value columns of the pass.
    return m_loader.columnValues(Columns{flagColumn(flagAverage)} + unique, averaging,
                                 m_flaggingMode);
}

IReportsGeneralInfo::ColumnTable
EvaluationSeriesReader::readEach(const Columns& columns, quint8 averaging, quint8 flagAverage) const
{
    IReportsGeneralInfo::ColumnTable table = readAll(columns, averaging, flagAverage);
    // A second attempt makes sense just for a joint pass that found nothing. A single column, or
    // columns already read one by one, would give the same result again.
    if (!table.isEmpty() || columns.size() < 2 || readsOneByOne(columns, averaging))
        return table;
    Columns read;
    for (const Column& c : columns) {
        if (read.contains(c))
            continue;
        // Noted before the read, so a column that turns out empty is not tried again when the list
        // repeats it.
        read << c;
        const Series series =
            m_loader.values(seriesTypes(flagAverage, c.valueType(), averaging, c.unit()), averaging,
                            m_flaggingMode);
        if (!series.isEmpty())
            table.insert(c, series);
    }
    return table;
}

IReportsGeneralInfo::ColumnTable
EvaluationSeriesReader::readAllInRange(const Columns& columns, quint8 averaging,
                                       const Vtl15::Vtl15CmtDateTimeRange& period) const
{
    Columns unique;
    for (const Column& c : columns) {
        if (!unique.contains(c))
            unique << c;
    }
    IReportsGeneralInfo::ColumnTable table;
    if (unique.isEmpty())
        return table;
    const Column flags = flagColumn(flagAveraging(averaging));
    // The ten-second series leave out the rows without flags: read column by column.
    if (averaging == kTenSeconds) {
        for (const Column& c : qAsConst(unique)) {
            const Series series =
                m_loader.valuesInRange({flags, c}, averaging, m_flaggingMode, period);
            if (!series.isEmpty())
                table.insert(c, series);
        }
        return table;
    }
    return m_loader.columnValuesInRange(Columns{flags} + unique, averaging, m_flaggingMode, period);
}

EvaluationSeriesReader::Series
EvaluationSeriesReader::readTypeInRange(const Vtl15::Vtl15CmgValueType& valueType, quint8 averaging,
                                        const Vtl15::Vtl15CmtDateTimeRange& period,
                                        qint32 unit) const
{
    // Goes straight to the loader, because the kept series cover the report period and cannot
    // answer for another one.
    return m_loader.valuesInRange(seriesTypes(flagAveraging(averaging), valueType, averaging, unit),
                                  averaging, m_flaggingMode, period);
}

EvaluationSeriesReader::Series
EvaluationSeriesReader::readInRange(quint8 measureType, quint8 channel, qint32 valueCode,
                                    quint8 averaging, const Vtl15::Vtl15CmtDateTimeRange& period,
                                    qint32 unit, int order) const
{
    return readTypeInRange(Vtl15::Vtl15CmgValueType(measureType, channel, valueCode, order),
                           averaging, period, unit);
}

EvaluationSeriesReader::Series
EvaluationSeriesReader::readByPowerClass(ReportsPowerZero powerClass, quint8 averaging, qint32 unit,
                                         quint8 measureType, quint8 channel, qint32 valueCode,
                                         int order) const
{
    // This class sets no power limit, so it takes the ordinary read and can be served from the
    // kept series.
    if (powerClass == standardReport) {
        return read(measureType, channel, valueCode, averaging, flagAveraging(averaging), unit,
                    order);
    }
    // Every code from the 15-minute one upwards takes the 10-minute flags here, whereas
    // flagAveraging replaces the 15-minute code alone. The two are not interchangeable for higher
    // codes.
    const quint8 flags = averaging >= kFifteenMinutes ? kTenMinutes : averaging;
    const Columns columns = seriesTypes(
        flags, Vtl15::Vtl15CmgValueType(measureType, channel, valueCode, order), averaging, unit);
    // The 10-second frequency has no per-phase power: the total decides its class.
    const quint8 group =
        measureType == Vtl15::MTVoltageFreq10Sec ? kTotalChannel : phaseGroup(channel);
    const Column power = column(powerMeasureType(averaging), group, kAggregated, averaging);
    // The limit names just the requested class, but its power columns cover all current channels
    // and the total, not only the group chosen above.
    const ReportsPowerZeroLimit limit({powerClass}, m_settings.insensitivityThreshold(),
                                      powerTypes(averaging, true));
    return m_loader.valuesWithPowerZero(columns, averaging, m_flaggingMode, power, limit);
}

IReportsGeneralInfo::KeyTable
EvaluationSeriesReader::readPowerLimited(quint8 averaging, qint32 unit, quint8 measureType,
                                         const QList<quint8>& channels, qint32 valueCode) const
{
    if (!m_microinstallation)
        return {};
    Columns values;
    // Value columns follow the order of channels, and readKeyTable builds the power columns from
    // the same list, so equal positions in both belong to one channel.
    for (quint8 channel : channels)
        values << column(measureType, channel, valueCode, averaging, unit);
    return readKeyTable(averaging, values, channels);
}

IReportsGeneralInfo::KeyTable
EvaluationSeriesReader::readKeyTable(quint8 averaging, const Columns& values,
                                     const QList<quint8>& powerChannels) const
{
    if (!m_microinstallation)
        return {};
    Columns columns{flagColumn(flagAveraging(averaging))};
    columns << values;
    Columns powers;
    // Channels on L1 and L2 give power columns for groups 7 and 8. They are passed apart from the
    // value columns, at the same averaging.
    for (quint8 channel : powerChannels)
        powers << column(powerMeasureType(averaging), phaseGroup(channel), kAggregated, averaging);
    // Takes the full list of split classes with the excluded one, not the list narrowed by the
    // settings. Callers that want only the used classes go by powerClasses.
    return m_loader.columnValuesByPowerKey(
        averaging, m_flaggingMode, columns, powers,
        powerZeroLimit(splitPowerClassesWithExcluded(), averaging, true));
}

EvaluationSeriesReader::Series
EvaluationSeriesReader::seriesOf(const IReportsGeneralInfo::KeyTable& table,
                                 ReportsPowerZero powerClass, const Column& column)
{
    // A missing class slot gives an empty table and a missing column an empty series, so neither
    // needs a test beforehand.
    return table.value(powerZeroIndex(powerClass)).value(column);
}

EvaluationSeriesReader::Columns EvaluationSeriesReader::powerTypes(quint8 averaging,
                                                                   bool withTotal) const
{
    if (!m_microinstallation)
        return {};
    Columns types;
    // Power is addressed by the channel of the phase's current, hence the current channels here;
    // these are the same numbers that phaseGroup returns.
    for (quint8 channel : mainsChannels(m_mainsType, false, withTotal, false))
        types << column(powerMeasureType(averaging), channel, kAggregated, averaging);
    return types;
}

ReportsPowerZeroLimit
EvaluationSeriesReader::powerZeroLimit(const QVector<ReportsPowerZero>& classes, quint8 averaging,
                                       bool withTotal) const
{
    return ReportsPowerZeroLimit(classes, m_settings.insensitivityThreshold(),
                                 powerTypes(averaging, withTotal));
}

QVector<ReportsPowerZero> EvaluationSeriesReader::powerClasses(bool withExcluded) const
{
    if (!m_microinstallation)
        return standardPowerClasses();
    QVector<ReportsPowerZero> classes;
    for (ReportsPowerZero powerClass : splitPowerClasses()) {
        // Keeps the order of splitPowerClasses. If the settings use no row and the excluded class
        // is not asked for, the result is empty.
        if (m_settings.isRowUsed(powerClass))
            classes << powerClass;
    }
    // Appended last and without asking the settings, so it is present even when no split class is
    // used.
    if (withExcluded)
        classes << excluded;
    return classes;
}

bool EvaluationSeriesReader::isMicroinstallationChannelEnabled(ReportsPowerZero powerClass,
                                                               quint8 channel) const
{
    // The enabled channels are set per split class, so the standard class has to be turned away
    // before the settings are asked.
    if (powerClass == standardReport) {
        qWarning() << "invalid ReportsPowerZero";
        return false;
    }
    return m_settings.isChannelEnabled(powerClass, Vtl15::MeasureChannel(channel));
}

} // namespace Reports
