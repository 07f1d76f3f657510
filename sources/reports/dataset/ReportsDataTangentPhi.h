#pragma once

#include "ReportsValueKeys.h"

#include <QtCore/QMap>
#include <QtCore/QPair>

#include <array>

namespace Reports {

// tan phi of a norm report per tangent kind (0 inductive import, 1 capacitive import, 2 inductive
// export, 3 capacitive export), power class and measure channel, with the norm's limits per
// tangent kind and power class.
class ReportsDataTangentPhi
{
public:
    static constexpr int kKinds = 4;
    static constexpr int kChannelSlots = 21;

    ReportsDataTangentPhi();

    // Channel 255 warns "Unknown measure channel": NaN and no change.
    double value(int kind, int powerClass, unsigned char channel) const;
    void setValue(int kind, int powerClass, double value, unsigned char channel);
    // 0 for a pair without a limit.
    double limit(int kind, int powerClass) const;
    void setLimit(int kind, int powerClass, double limit);
    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }

private:
    // The cell of a key as (kind slot, channel slot), or false after a warning.
    bool cellSlots(int kind, unsigned char channel, int& kindSlot, int& channelIndex) const;

    QMap<int, int> m_kindSlots;
    std::array<std::array<std::array<double, kChannelSlots>, kPowerClassSlots>, kKinds> m_values{};
    QMap<QPair<int, int>, double> m_limits;
    bool m_valid = true;
};

} // namespace Reports
