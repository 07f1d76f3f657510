#pragma once

#include "Vtl15CasR57MeasurementPoint.h"

namespace Vtl15 {

// Moves a whole measurement point of the HQZ-R57 to and from its point record: the R57 steps with
// the HQZ-R57 section converters.
class Vtl15CasHQZR57MeasurementPoint final : public Vtl15CasR57MeasurementPoint
{
public:
    explicit Vtl15CasHQZR57MeasurementPoint(const QString& moduleName,
                                            const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CasHQZR57MeasurementPoint() override = default;

private:
    static const SectionConverters& hqzConverters();
};

} // namespace Vtl15
