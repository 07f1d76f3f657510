#pragma once

#include "Vtl15IestA1SchemaSettings.h"
#include "Vtl15IestRecordingSettings.h"

namespace Vtl15 {

class Vtl15CpsMeasurementPoint;

// A measurement point of the settings document as the aggregated-data schemas and table readers
// see it: the aggregation and general sections answer the schema's questions, the model catalogue
// the harmonic orders and firmware thresholds of the point's analyzer. The point is not owned and
// must neither change nor go away while a schema or reader made over the adapter lives.
class Vtl15CestA1SchemaSettingsAdapter final : public Vtl15IestA1SchemaSettings,
                                               public Vtl15IestRecordingSettings
{
public:
    explicit Vtl15CestA1SchemaSettingsAdapter(const Vtl15CpsMeasurementPoint& point);

    // Vtl15IestA1SchemaSettings
    bool isAvailable(quint8 measureType, quint8 channel, qint32 valueKind, int kind) const override;
    bool isChecked(quint8 measureType, quint8 channel, qint32 valueKind, int kind) const override;
    bool isForced(quint8 measureType, quint8 channel, qint32 valueKind) const override;
    bool isForcedByNorm(quint8 measureType, quint8 channel, qint32 valueKind) const override;
    // The aggregation section's norm-record extras (isForcedForNorm), respectively the forced
    // statistics of the fast stream (isForcedForAdditional).
    bool isStandardAggregated(quint8 measureType, quint8 channel, qint32 valueKind) const override;
    bool isFastStreamAggregated(quint8 measureType, quint8 channel,
                                qint32 valueKind) const override;
    bool isNCurrentCalculationEnabled() const override;
    bool isMinimumCurrentEnabled() const override;
    quint8 averagingTime(int kind) const override;
    // The general section's firmware-feature flag (dataLayoutFlag), which the settings adapters
    // set for firmware that keeps the extremes of voltage and current.
    bool keepsVoltageCurrentExtremes() const override;
    int measureSetCode(int kind) const override;
    quint8 nominalFrequencyCode() const override;
    bool isFirmwareSupported() const override;
    bool isNormIeee519() const override;
    bool isNormMicroinstallations() const override;
    bool isNormPowerFifteenMinutes() const override;
    bool isNormTanPhiFifteenMinutes() const override;
    // The order range of the point's analyzer (orderRangeForMeasureType): harmonics for the
    // harmonics count the analyzer keeps, interharmonics from order 0, (0, 0) for every other
    // quantity; (0, -1), no order, where the analyzer has no interharmonics.
    QPair<int, int> harmonicOrderRange(quint8 measureType) const override;
    QString firmwareVersion() const override;
    // The thresholds of the R35 family; empty (the quantity is not available) for every other
    // model and for a point without an installed analyzer.
    QString minimumFirmware(FirmwareFeature feature) const override;

    // Vtl15IestRecordingSettings
    QVector<quint8> currentChannels() const override;
    quint8 additionalAveragingTime() const override;

    // The current channels of a mains type, ascending, with N (10) when asked.
    static QVector<quint8> currentChannelsOf(quint8 mainsType, bool withN);

private:
    const Vtl15CpsMeasurementPoint& m_point;
};

} // namespace Vtl15
