#pragma once

namespace Reports {

// The power factor and tangent phi evaluation of a norm report.
// Only its default record so far: the fields come with the evaluation step that fills it.
class ReportsDataPowerFactor
{
public:
    ReportsDataPowerFactor() = default;
    virtual ~ReportsDataPowerFactor() = default;
};

} // namespace Reports
