#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The answers of an analyzer model's data that the recording sections of a measurement
// point (additional options, aggregation, periods, event records, choice lists and pages) need beyond the general section's capabilities. The
// model catalogue implements it per model; a section holds one without owning it. Read-only;
// lists are asked anew on each call.
class Vtl15IpsRecordingCapabilities
{
public:
    virtual ~Vtl15IpsRecordingCapabilities() = default;

    // THD modes the model offers (1 over 40 harmonics, 0 over 50), in the model's order.
    virtual QList<int> thdCalculations() const = 0;
    // Transient sampling frequency codes the model offers, in the model's order.
    virtual QList<int> transientsSamplingFrequencies() const = 0;
    // Lowest firmware ("1.08" style text) that records the average of measure 236 with the
    // half-period measure set; empty when the model has no such limit.
    virtual QString aggregationFirmwareVersionA() const = 0;
    // Lowest firmware that records the average of measure 236 again, and of 242 and 243.
    virtual QString aggregationFirmwareVersionB() const = 0;
    // Lowest firmware that forces the additional averaging's average of measure 1.
    virtual QString additionalCurrentFirmwareVersion() const = 0;
    // Lowest firmware that forces the additional averaging's average of measure 234.
    virtual QString additionalPowerFirmwareVersion() const = 0;
    // Numbers of the scheduled recording periods the model supports (1 to 4).
    virtual QList<int> periodNumbers() const = 0;

    // Choice lists of the settings pages.
    virtual QList<quint8> mainsTypes(bool dc, bool clampsAllowed) const = 0;
    virtual QList<quint8> averagingTimes() const = 0;
    virtual QList<quint8> additionalAveragingTimes() const = 0;
    virtual QList<quint8> startModes() const = 0;
    // Norm family identifiers whose built-in norms the model can record.
    virtual QList<int> normFamilies() const = 0;
    // Whether recording-settings page 0 to 5 stays enabled while the point records to a norm.
    virtual bool isPagePermittedWithNorm(int item) const = 0;

    // Event records (data types 0 waveform, 1 RMS trace, 2 transients, 3 control signals).
    virtual bool areEventPeriodsConfigurable() const = 0;
    // Fixed length and pretrigger of a data type, in counts, where periods are not configurable.
    virtual int fixedEventLength(int dataType) const = 0;
    virtual int fixedEventPretrigger(int dataType) const = 0;
    // Length limits in counts of the RMS trace (by DC mains), transients and control signals.
    virtual QPair<int, int> eventLengthLimits(int dataType, bool dc) const = 0;
    // Pretrigger limits of the RMS trace for its current length (DC mains: one fixed pair).
    virtual QPair<int, int> rmsPretriggerLimits(int rmsLength, bool dc) const = 0;
    // Sample period of a transient sampling frequency code, in the model's units.
    virtual double transientSamplePeriod(int samplingFrequency) const = 0;
    // Step of a control-signal record, in the model's units.
    virtual double controlSignalStep() const = 0;
    // Whether waveforms can be recorded periodically with the averaging.
    virtual bool isPeriodicWaveformSupported() const = 0;
};

} // namespace Vtl15
