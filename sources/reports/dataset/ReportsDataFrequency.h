#pragma once

namespace Reports {

// The frequency evaluation of a norm report (tolerance ranges, shares, percentiles).
// Only its default record so far: the fields come with the evaluation step that fills it.
class ReportsDataFrequency
{
public:
    ReportsDataFrequency() = default;
    virtual ~ReportsDataFrequency() = default;
};

} // namespace Reports
