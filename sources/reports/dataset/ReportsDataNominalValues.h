#pragma once

#include <array>

namespace Reports {

// The nominal values of a recording in a report: kind 0 the phase voltage, 1 the phase-to-phase
// voltage, 2 the frequency; NaN until set.
class ReportsDataNominalValues
{
public:
    enum Kind : int {
        VoltagePhase = 0,
        VoltagePhase2Phase = 1,
        Frequency = 2
    };

    ReportsDataNominalValues();

    // A kind outside 0-2 throws std::out_of_range.
    double value(int kind) const;
    void setValue(int kind, double value);

private:
    static constexpr int kKinds = 3;

    std::array<double, kKinds> m_values{};
};

} // namespace Reports
