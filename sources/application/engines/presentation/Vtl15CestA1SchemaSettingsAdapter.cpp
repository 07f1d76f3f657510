/*
 * Answers the questions of schemas and table readers by forwarding them to the aggregation and
 * general sections of one measurement point, at the time of the call. Few answers are worked out
 * here: the forced statistics are gated by availability in the norm record, and an order range
 * without orders is normalised. Firmware thresholds and current channels come from two constant
 * tables, looked up by model family and by mains type.
 */
#include "Vtl15CestA1SchemaSettingsAdapter.h"

#include "RecordedDataFeatures.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15CpsMeasurementPoint.h"

namespace Vtl15 {

namespace {

// One firmware threshold: minimumFirmware returns version when both the family key and the feature
// match.
struct ThresholdRow
{
    const char* familyKey;
    Vtl15IestA1SchemaSettings::FirmwareFeature feature;
    const char* version;
};

// Lowest firmware of the quantities that came with later firmware, per model family.
const ThresholdRow kThresholds[] = {
    {"oqtR35", Vtl15IestA1SchemaSettings::FirmwareFeature_Power, "1.41"},
    {"oqtR35", Vtl15IestA1SchemaSettings::FirmwareFeature_Measure114, "1.43"},
    {"oqtR35", Vtl15IestA1SchemaSettings::FirmwareFeature_PowerExtended, "1.43"},
};

// A closed range of mains type codes and the number of consecutive current channels, from 7 up,
// that go with it. The ranges do not overlap, so a mains type picks up the phases of one row at
// most.
struct MainsCurrentsRow
{
    quint8 firstMains;
    quint8 lastMains;
    int phases; // 0: no current channel
};

// Current channels 7, 8 and 9 of the phases a mains type measures.
const MainsCurrentsRow kMainsCurrents[] = {
    {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 12, 3}, {13, 13, 0}, {14, 14, 1}, {15, 15, 3},
};

constexpr quint8 kFirstPhaseCurrent = 7;
constexpr quint8 kNeutralCurrent = 10;

// The norm record, whose availability the forced statistics ask.
constexpr int kNormRecord = 1;

} // namespace

Vtl15CestA1SchemaSettingsAdapter::Vtl15CestA1SchemaSettingsAdapter(
    const Vtl15CpsMeasurementPoint& point)
    : m_point(point)
{
}

bool Vtl15CestA1SchemaSettingsAdapter::isAvailable(quint8 m, quint8 c, qint32 v, int kind) const
{
    return m_point.aggregate().isAvailable(MeasureType(m), MeasureChannel(c), v, kind);
}

bool Vtl15CestA1SchemaSettingsAdapter::isChecked(quint8 m, quint8 c, qint32 v, int kind) const
{
    return m_point.aggregate().isChecked(MeasureType(m), MeasureChannel(c), v, kind);
}

bool Vtl15CestA1SchemaSettingsAdapter::isForced(quint8 m, quint8 c, qint32 v) const
{
    // The section's rule looks at the norm only: a channel the mains system does not measure is
    // forced as well, and the analyzer stores nothing for it.
    return isAvailable(m, c, v, kNormRecord)
        && m_point.aggregate().isForced(MeasureType(m), MeasureChannel(c), v);
}

// Unlike isForced, this passes the section's answer on without asking for availability, so it does
// not filter out channels the mains system does not measure.
bool Vtl15CestA1SchemaSettingsAdapter::isForcedByNorm(quint8 m, quint8 c, qint32 v) const
{
    return m_point.aggregate().isForcedByNorm(MeasureType(m), MeasureChannel(c), v);
}

bool Vtl15CestA1SchemaSettingsAdapter::isStandardAggregated(quint8 m, quint8 c, qint32 v) const
{
    return m_point.aggregate().isForcedForNorm(MeasureType(m), MeasureChannel(c), v);
}

bool Vtl15CestA1SchemaSettingsAdapter::isFastStreamAggregated(quint8 m, quint8 c, qint32 v) const
{
    return m_point.aggregate().isForcedForAdditional(MeasureType(m), MeasureChannel(c), v);
}

bool Vtl15CestA1SchemaSettingsAdapter::isNCurrentCalculationEnabled() const
{
    return m_point.general().isNCurrentCalculationEnabled();
}

bool Vtl15CestA1SchemaSettingsAdapter::isMinimumCurrentEnabled() const
{
    return m_point.general().minimumCurrent().isChecked();
}

quint8 Vtl15CestA1SchemaSettingsAdapter::averagingTime(int kind) const
{
    return m_point.general().averagingTime(kind);
}

bool Vtl15CestA1SchemaSettingsAdapter::keepsVoltageCurrentExtremes() const
{
    return m_point.general().dataLayoutFlag();
}

int Vtl15CestA1SchemaSettingsAdapter::measureSetCode(int kind) const
{
    return m_point.general().measureSetCode(kind);
}

quint8 Vtl15CestA1SchemaSettingsAdapter::nominalFrequencyCode() const
{
    return m_point.general().nominalFrequencyCode();
}

bool Vtl15CestA1SchemaSettingsAdapter::isFirmwareSupported() const
{
    return m_point.general().isFirmwareSupported();
}

bool Vtl15CestA1SchemaSettingsAdapter::isNormIeee519() const
{
    return m_point.general().isNormIeee519();
}

bool Vtl15CestA1SchemaSettingsAdapter::isNormMicroinstallations() const
{
    return m_point.general().isNormMicroinstallations();
}

bool Vtl15CestA1SchemaSettingsAdapter::isNormPowerFifteenMinutes() const
{
    return m_point.general().isNormPowerFifteenMinutes();
}

bool Vtl15CestA1SchemaSettingsAdapter::isNormTanPhiFifteenMinutes() const
{
    return m_point.general().isNormTanPhiFifteenMinutes();
}

QPair<int, int> Vtl15CestA1SchemaSettingsAdapter::harmonicOrderRange(quint8 measureType) const
{
    // Only the first order is tested. The (0, -1) returned instead has its last order below its
    // first, so a loop from first to last makes no pass.
    const QPair<int, int> orders = orderRangeForMeasureType(m_point.general(), measureType);
    // The catalogue's (-1, -1) of a model without interharmonics is no order at all.
    if (orders.first < 0)
        return {0, -1};
    return orders;
}

QString Vtl15CestA1SchemaSettingsAdapter::firmwareVersion() const
{
    return m_point.general().firmwareVersion();
}

QString Vtl15CestA1SchemaSettingsAdapter::minimumFirmware(FirmwareFeature feature) const
{
    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    // The point's analyzer is turned into a module name and that into a description, whose family
    // key is compared exactly with the table.
    const Vtl15CmgModelDescription* description =
        catalogue.description(catalogue.moduleName(m_point.general().analyzer()));
    if (!description)
        return QString();
    // For family oqtR35, FirmwareFeature_Power gives 1.41 and FirmwareFeature_Measure114 gives
    // 1.43; the same features on another family fall through to the empty string.
    for (const ThresholdRow& row : kThresholds) {
        if (row.feature == feature && description->familyKey() == QLatin1String(row.familyKey))
            return QString::fromLatin1(row.version);
    }
    return QString();
}

// Mains type 5 falls in the row 3 to 12 and gives 7, 8, 9, or 7, 8, 9, 10 with N; type 2 gives 7,
// 8. A type covered by no row, such as 16, gives no phase channel, the same as types 0 and 13.
QVector<quint8> Vtl15CestA1SchemaSettingsAdapter::currentChannelsOf(quint8 mainsType, bool withN)
{
    QVector<quint8> channels;
    for (const MainsCurrentsRow& row : kMainsCurrents) {
        if (mainsType < row.firstMains || mainsType > row.lastMains)
            continue;
        for (int phase = 0; phase < row.phases; ++phase)
            channels.append(quint8(kFirstPhaseCurrent + phase));
    }
    // N is added whatever the mains type, so type 13 with N gives 10 alone; appending it last
    // keeps the list ascending.
    if (withN)
        channels.append(kNeutralCurrent);
    return channels;
}

QVector<quint8> Vtl15CestA1SchemaSettingsAdapter::currentChannels() const
{
    const Vtl15CpsGeneral& general = m_point.general();
    // N follows isNCurrentEnabled here, which is a different setting from the
    // isNCurrentCalculationEnabled forwarded above.
    return currentChannelsOf(general.mainsType(), general.isNCurrentEnabled());
}

quint8 Vtl15CestA1SchemaSettingsAdapter::additionalAveragingTime() const
{
    return m_point.general().additionalAveragingTime();
}

} // namespace Vtl15
