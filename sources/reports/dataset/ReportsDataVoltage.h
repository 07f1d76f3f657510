#pragma once

namespace Reports {

// The supply-voltage evaluation of a norm report (phase or phase-to-phase voltages).
// Only its default record so far: the fields come with the evaluation step that fills it.
class ReportsDataVoltage
{
public:
    ReportsDataVoltage() = default;
    virtual ~ReportsDataVoltage() = default;
};

} // namespace Reports
