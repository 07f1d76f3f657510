#pragma once

namespace Reports {

// The current harmonics evaluation of one series of a norm report.
// Only its default record so far: the fields come with the evaluation step that fills it.
class ReportsDataCurrentHarmonics
{
public:
    ReportsDataCurrentHarmonics() = default;
    virtual ~ReportsDataCurrentHarmonics() = default;
};

} // namespace Reports
