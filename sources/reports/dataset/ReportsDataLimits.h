#pragma once

#include "Vtl15CmgMap.h"

#include <array>

namespace Reports {

// The four event limits of a norm in a report: swell, dip and interruption thresholds and the
// boundary between short and long interruptions; NaN until set.
class ReportsDataLimits
{
public:
    enum Limit : int {
        Limit_Swells = 0,
        Limit_Dips = 1,
        Limit_Interruptions = 2,
        Limit_ShortLong = 3
    };

    ReportsDataLimits();
    ReportsDataLimits(const ReportsDataLimits&) = default;
    ReportsDataLimits& operator=(const ReportsDataLimits&) = default;
    virtual ~ReportsDataLimits() = default;

    // A limit outside the table uses the slot of Limit_Swells.
    double value(Limit limit) const;
    void setValue(Limit limit, double value);
    // Refills the slot table and sets every value to NaN.
    void reset();

private:
    static constexpr int kLimits = 4;

    int slot(Limit limit) const;

    Vtl15::Vtl15CmgMap<Limit, int> m_slots;
    std::array<double, kLimits> m_values{};
};

} // namespace Reports
