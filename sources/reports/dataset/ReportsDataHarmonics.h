#pragma once

namespace Reports {

// The voltage harmonics evaluation of one series of a norm report.
// Only its default record so far: the fields come with the evaluation step that fills it.
class ReportsDataHarmonics
{
public:
    ReportsDataHarmonics() = default;
    virtual ~ReportsDataHarmonics() = default;
};

} // namespace Reports
