/*
 * Keeps the power extremes in one heap block, with the position of each value computed from
 * quantity, channel, averaging and power class. value() and setValue() share cell() for this, and
 * its -1 becomes NaN on reading and no change on writing.
 */
#include "ReportsDataPower.h"

#include "Vtl15CmgMap.h"
#include "Vtl15MeasureChannel.h"

#include <QtCore/QtGlobal>

#include <algorithm>
#include <limits>

namespace Reports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Quantity -> slot; a quantity outside the table uses slot 0.
const Vtl15::Vtl15CmgMap<int, int>& quantitySlotTable()
{
    using P = ReportsDataPower;
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(int(P::Power_P), 0) << qMakePair(int(P::Power_Positive_P15min), 5)
        << qMakePair(int(P::Power_Negative_P15min), 6) << qMakePair(int(P::Power_Q), 1)
        << qMakePair(int(P::Power_S), 2) << qMakePair(int(P::Power_TgPhi), 3)
        << qMakePair(int(P::Power_Factor), 4) << qMakePair(int(P::Power_Positive_P10min), 7)
        << qMakePair(int(P::Power_Negative_P10min), 8);
    return table;
}

} // namespace

// new double[] leaves the numbers uninitialised, so reset() has to run before any read. The
// unique_ptr makes the object movable but not copyable, and a moved-from object has no block left
// to access.
ReportsDataPower::ReportsDataPower()
    : m_values(new double[kCells])
{
    reset();
}

// The valid flag is left as it is; only the numbers are cleared.
void ReportsDataPower::reset()
{
    std::fill(m_values.get(), m_values.get() + kCells, kNaN);
}

int ReportsDataPower::cell(int quantity, unsigned char channel, int averaging, int powerClass)
{
    const int quantityIndex = quantitySlotTable().value(quantity, 0);
    if (quantityIndex >= kQuantitySlots) {
        qWarning("index out of range");
        return -1;
    }
    if (channel == Vtl15::MeasureChannel_Unknown) {
        qWarning("Unknown measure channel");
        return -1;
    }
    const int channelIndex = channelSlot(channel);
    if (channelIndex >= kChannelSlots) {
        qWarning("index out of range");
        return -1;
    }
    const int averagingIndex = averagingSlot(averaging);
    const int classIndex = powerZeroIndex(powerClass);
    if (averagingIndex >= kAveragingSlots)
        return -1;
    // The power class runs fastest and the quantity slowest. Quantity slot 1, channel slot 3,
    // averaging slot 2 and class slot 0 give ((1 * 20 + 3) * 22 + 2) * 5 = 2540; the highest slots
    // 8, 19, 21 and 4 give 19799, the last cell.
    return ((quantityIndex * kChannelSlots + channelIndex) * kAveragingSlots + averagingIndex)
        * kPowerClassSlots
        + classIndex;
}

double ReportsDataPower::value(int quantity, unsigned char channel, int averaging,
                               int powerClass) const
{
    const int index = cell(quantity, channel, averaging, powerClass);
    return index < 0 ? kNaN : m_values[index];
}

void ReportsDataPower::setValue(int quantity, double value, unsigned char channel, int averaging,
                                int powerClass)
{
    const int index = cell(quantity, channel, averaging, powerClass);
    if (index >= 0)
        m_values[index] = value;
}

} // namespace Reports
