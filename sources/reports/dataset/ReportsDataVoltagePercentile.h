#pragma once

namespace Reports {

// The voltage percentile evaluation of a norm report.
// Only its default record so far: the fields come with the evaluation step that fills it.
class ReportsDataVoltagePercentile
{
public:
    ReportsDataVoltagePercentile() = default;
    virtual ~ReportsDataVoltagePercentile() = default;
};

} // namespace Reports
