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

    // Aggregation section. isAvailable: the analyzer, mains system and measure set of the kind
    // offer the statistic on the channel; isChecked: available and chosen (or forced) for the
    // kind.
    virtual bool isAvailable(quint8 measureType, quint8 channel, qint32 valueKind,
                             int kind) const = 0;
    virtual bool isChecked(quint8 measureType, quint8 channel, qint32 valueKind,
                           int kind) const = 0;
    // Available for the norm record (kind 1) and forced on by the point's norm, for firmware
    // that keeps the norm in records of its own.
    virtual bool isForced(quint8 measureType, quint8 channel, qint32 valueKind) const = 0;
    // The norm's forced statistics of firmware that has one record only (availability is not
    // asked).
    virtual bool isForcedByNorm(quint8 measureType, quint8 channel, qint32 valueKind) const = 0;
    // Available for the norm record and kept there beside the forced statistics (the user's
    // control-signal averages unless the norm is IEEE 519); the user's record leaves them out.
    virtual bool isStandardAggregated(quint8 measureType, quint8 channel,
                                      qint32 valueKind) const = 0;
    // Available for the fast stream (kind 2) and on by the micro-installation norm.
    virtual bool isFastStreamAggregated(quint8 measureType, quint8 channel,
                                        qint32 valueKind) const = 0;

    // General section. keepsVoltageCurrentExtremes: voltage and current keep a field of their
    // own for every value kind of a 200 ms record (the firmware-feature flag).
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

    // Catalogue of the recording analyzer: the orders of a measure type, first to last ((0, 0)
    // for one without orders, a first above the last when the analyzer records none), its
    // firmware version and its threshold of a feature (empty when the model is not installed).
    virtual QPair<int, int> harmonicOrderRange(quint8 measureType) const = 0;
    virtual QString firmwareVersion() const = 0;
    virtual QString minimumFirmware(FirmwareFeature feature) const = 0;
};

} // namespace Vtl15
