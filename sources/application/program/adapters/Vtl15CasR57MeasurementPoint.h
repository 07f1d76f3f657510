#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CasR35Additional;
class Vtl15CasR35EventPeriod;
class Vtl15CasR57Event;
class Vtl15CasR57Oscillogram;
class Vtl15CasR57Periods;
class Vtl15CpsMeasurementPoint;
class Vtl15IasAnalyzerLookup;

// Moves a whole measurement point of an analyzer that records transients (R57; the R43 and the
// HQZ-R57 derive from it with their own section converters) to and from its point record. The
// sections run in the order general, aggregation, event, additional, waveform logging, recording
// periods, event periods: the general section's setters settle the mains type and the model that
// the other sections' availability follows. Stateless apart from the model name; any thread.
class Vtl15CasR57MeasurementPoint
{
public:
    // moduleName and lookup are handed to the general converter (lookup not owned, may be null).
    explicit Vtl15CasR57MeasurementPoint(const QString& moduleName,
                                         const Vtl15IasAnalyzerLookup* lookup = nullptr);
    virtual ~Vtl15CasR57MeasurementPoint() = default;

    QString moduleName() const { return m_moduleName; }

    // Every section converter runs; the first failure of one that stopped part-way (a record
    // without a group it needs) is returned, Status_Ok otherwise. A missing transients group
    // only skips the transients steps and is not a failure.
    Status write(OqtMeterRecordingConfiguration& record,
                 const Vtl15CpsMeasurementPoint& point) const;
    // As write; the general converter receives the firmware version.
    Status read(Vtl15CpsMeasurementPoint& point, OqtMeterRecordingConfiguration& record,
                const QString& firmwareVersion) const;

protected:
    // The section converters of a model, stateless objects that live as long as the program.
    struct SectionConverters
    {
        const Vtl15CasR57Event& event;
        const Vtl15CasR35Additional& additional;
        const Vtl15CasR57Oscillogram& oscillogram;
        const Vtl15CasR57Periods& periods;
        const Vtl15CasR35EventPeriod& eventPeriod;
    };

    Vtl15CasR57MeasurementPoint(const QString& moduleName, const Vtl15IasAnalyzerLookup* lookup,
                                const SectionConverters& converters);

private:
    static const SectionConverters& r57Converters();

    QString m_moduleName;
    const Vtl15IasAnalyzerLookup* m_lookup = nullptr;
    SectionConverters m_converters;
};

} // namespace Vtl15
