#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsMeasurementPoint;
class Vtl15IasAnalyzerLookup;

// Moves a whole measurement point to and from an R35-family point record through the section
// converters, general section first: its setters settle the mains type that the other sections'
// availability follows, and the aggregation and event converters read the power method and the
// control-signal switches it has set.
class Vtl15CasR35MeasurementPoint
{
public:
    // moduleName and lookup are handed to the general converter (lookup not owned, may be null).
    explicit Vtl15CasR35MeasurementPoint(const QString& moduleName,
                                         const Vtl15IasAnalyzerLookup* lookup = nullptr);
    virtual ~Vtl15CasR35MeasurementPoint() = default;

    QString moduleName() const { return m_moduleName; }

    // Every section converter runs; the first failure status of one that stopped part-way
    // (a record without a group it needs) is returned, Status_Ok otherwise.
    virtual Status write(OqtMeterRecordingConfiguration& record,
                         const Vtl15CpsMeasurementPoint& point) const;
    virtual Status read(Vtl15CpsMeasurementPoint& point, OqtMeterRecordingConfiguration& record,
                        const QString& firmwareVersion) const;

private:
    QString m_moduleName;
    const Vtl15IasAnalyzerLookup* m_lookup = nullptr;
};

} // namespace Vtl15
