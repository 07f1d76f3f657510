#pragma once

namespace Reports {

// The additional information about the voltage events of a norm report; shared by the report blocks.
// Only its default record so far: the fields come with the evaluation step that fills it.
class ReportsDataAdditional
{
public:
    ReportsDataAdditional() = default;
    virtual ~ReportsDataAdditional() = default;
};

} // namespace Reports
