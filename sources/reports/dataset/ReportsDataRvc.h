#pragma once

namespace Reports {

// The rapid voltage changes of a norm report (per-day events, counts and maxima).
// Only its default record so far: the fields come with the evaluation step that fills it.
class ReportsDataRvc
{
public:
    ReportsDataRvc() = default;
    virtual ~ReportsDataRvc() = default;
};

} // namespace Reports
