#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsMeasurementPoint;
class Vtl15IasAnalyzerLookup;

// Moves a whole measurement point to and from the R35 point record that the R18 analyzer keeps,
// through the R18 section converters, general section first: its setters settle the mains type
// that the other sections' availability follows, and the aggregation and event converters read
// the power method it has written.
class Vtl15CasR18MeasurementPoint
{
public:
    // lookup is handed to the general converter (not owned, may be null).
    explicit Vtl15CasR18MeasurementPoint(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    // The same for the model of that module name, which the read point names.
    Vtl15CasR18MeasurementPoint(const QString& moduleName, const Vtl15IasAnalyzerLookup* lookup);
    virtual ~Vtl15CasR18MeasurementPoint() = default;

    // Every section converter runs; Status_NotFound when the event converter stopped part-way on
    // a record without a group it needs, Status_Ok otherwise.
    Status write(OqtMeterRecordingConfiguration& record,
                 const Vtl15CpsMeasurementPoint& point) const;
    Status read(Vtl15CpsMeasurementPoint& point, OqtMeterRecordingConfiguration& record,
                const QString& firmwareVersion) const;

private:
    QString m_moduleName;
    const Vtl15IasAnalyzerLookup* m_lookup = nullptr;
};

} // namespace Vtl15
