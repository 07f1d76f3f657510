#pragma once

#include "ReportsValueKeys.h"

#include <memory>

namespace Reports {

// The extreme power values of a recording in a norm report: one value per power quantity,
// measure channel, averaging and power class, NaN until stored. One heap block of 19,800 doubles.
class ReportsDataPower
{
public:
    // The power quantities; their slots come from a fixed table.
    enum Quantity : int {
        Power_P = 0,
        Power_Positive_P15min = 1,
        Power_Negative_P15min = 2,
        Power_Q = 3,
        Power_S = 4,
        Power_TgPhi = 5,
        Power_Factor = 6,
        Power_Positive_P10min = 7,
        Power_Negative_P10min = 8
    };
    static constexpr int kQuantitySlots = 9;
    static constexpr int kChannelSlots = 20;
    static constexpr int kAveragingSlots = 22;

    ReportsDataPower();

    // Channel 255 warns "Unknown measure channel", a channel without a slot "index out of range":
    // NaN and no change. An averaging code outside the averaging table throws std::out_of_range;
    // code 255, which has no cell, reads NaN and stores nothing.
    double value(int quantity, unsigned char channel, int averaging, int powerClass) const;
    void setValue(int quantity, double value, unsigned char channel, int averaging, int powerClass);
    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }
    // Every value NaN.
    void reset();

private:
    static constexpr int kCells =
        kQuantitySlots * kChannelSlots * kAveragingSlots * kPowerClassSlots;

    // The cell of a key, or -1 after a warning.
    static int cell(int quantity, unsigned char channel, int averaging, int powerClass);

    std::unique_ptr<double[]> m_values;
    bool m_valid = true;
};

} // namespace Reports
