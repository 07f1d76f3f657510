#pragma once

#include "Vtl15CasR57MeasurementPoint.h"

namespace Vtl15 {

// Moves a whole measurement point of the R43 to and from its point record: the R57 steps with
// the R43 section converters.
class Vtl15CasR43MeasurementPoint final : public Vtl15CasR57MeasurementPoint
{
public:
    explicit Vtl15CasR43MeasurementPoint(const QString& moduleName,
                                         const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CasR43MeasurementPoint() override = default;

private:
    static const SectionConverters& r43Converters();
};

} // namespace Vtl15
