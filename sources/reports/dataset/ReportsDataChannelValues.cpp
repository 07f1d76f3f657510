/*
 * Holds a flat vector with one number per channel slot and maps a channel to its slot on every
 * access. The validity flag is independent of the numbers, so storing a value does not change it.
 */
#include "ReportsDataChannelValues.h"

#include "ReportsValueKeys.h"
#include "Vtl15MeasureChannel.h"

#include <QtCore/QtGlobal>

#include <limits>

namespace Reports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

ReportsDataChannelValues::ReportsDataChannelValues()
    : m_values(static_cast<std::size_t>(channelSlotCount()), kNaN)
{
}

double ReportsDataChannelValues::value(unsigned char channel) const
{
    if (channel == Vtl15::MeasureChannel_Unknown) {
        qWarning("Unknown measure channel");
        return kNaN;
    }
    // The unsigned type lets one comparison against the size reject a negative slot as well as one
    // that is too large.
    const auto index = static_cast<std::size_t>(channelSlot(channel));
    if (index >= m_values.size()) {
        qWarning("index out of range");
        return kNaN;
    }
    return m_values[index];
}

void ReportsDataChannelValues::setValue(double value, unsigned char channel)
{
    if (channel == Vtl15::MeasureChannel_Unknown) {
        qWarning("Unknown measure channel");
        return;
    }
    const auto index = static_cast<std::size_t>(channelSlot(channel));
    // A channel without a slot is dropped silently here, while value warns about it.
    if (index < m_values.size())
        m_values[index] = value;
}

} // namespace Reports
