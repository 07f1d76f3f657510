#pragma once

#include <QtCore/QPair>
#include <QtCore/QString>

namespace Vtl15 {

// What an aggregated-data schema asks of a measurement point's settings at recording time: the
// point's aggregation and general sections as the schema sees them. Kinds are the schema kinds
// (0 user, 1 standard, 2 fast stream, 3 fast stream with standard); value kinds 128 to 131.
// An adapter over the settings document implements it; answers must not change while a schema
// built over it lives.
class Vtl15IestA1SchemaSettings
{
public:
    // Firmware thresholds of the analyzer model that recorded the point.
    enum FirmwareFeature {
        FirmwareFeature_Measure114,
        FirmwareFeature_Power,
        FirmwareFeature_PowerExtended
    };

    virtual ~Vtl15IestA1SchemaSettings() = default;

    // Aggregation section.
    virtual bool isChecked(quint8 measureType, quint8 channel, qint32 valueKind,
                           int kind) const = 0;
    virtual bool isForced(quint8 measureType, quint8 channel, qint32 valueKind) const = 0;
    virtual bool isStandardAggregated(quint8 measureType, quint8 channel,
                                      qint32 valueKind) const = 0;
    virtual bool isFastStreamAggregated(quint8 measureType, quint8 channel,
                                        qint32 valueKind) const = 0;

    // General section.
    virtual bool isNCurrentCalculationEnabled() const = 0;
    virtual bool isMinimumCurrentEnabled() const = 0;
    virtual quint8 averagingTime(int kind) const = 0;
    virtual bool keepsVoltageCurrentExtremes() const = 0;
    virtual int measureSetCode(int kind) const = 0;
    virtual quint8 nominalFrequencyCode() const = 0;
    virtual bool isFirmwareSupported() const = 0;
    virtual bool isNormIeee519() const = 0;
    virtual bool isNormMicroinstallations() const = 0;
    virtual bool isNormPowerFifteenMinutes() const = 0;
    virtual bool isNormTanPhiFifteenMinutes() const = 0;

    // Catalogue of the recording analyzer: the harmonic orders of a measure type ((0, 0) for one
    // without orders), its firmware version and its threshold of a feature (empty when the model
    // is not installed).
    virtual QPair<int, int> harmonicOrderRange(quint8 measureType) const = 0;
    virtual QString firmwareVersion() const = 0;
    virtual QString minimumFirmware(FirmwareFeature feature) const = 0;
};

} // namespace Vtl15
