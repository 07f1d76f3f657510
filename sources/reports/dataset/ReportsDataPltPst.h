#pragma once

namespace Reports {

// The long-term or short-term flicker evaluation of a norm report.
// Only its default record so far: the fields come with the evaluation step that fills it.
class ReportsDataPltPst
{
public:
    ReportsDataPltPst() = default;
    virtual ~ReportsDataPltPst() = default;
};

} // namespace Reports
