#pragma once

namespace Reports {

// The power quantities of a norm report per quantity, channel, averaging and power class.
// Only its default record so far: the fields come with the evaluation step that fills it.
class ReportsDataPower
{
public:
    ReportsDataPower() = default;
    virtual ~ReportsDataPower() = default;
};

} // namespace Reports
