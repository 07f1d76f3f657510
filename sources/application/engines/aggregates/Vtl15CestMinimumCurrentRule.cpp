/*
 * Tells which channels the rule affects: 7 to 10 and 14 while m_checked is set, none otherwise.
 * Marking a value type also requires the current measure, while the column choice looks at the
 * channel alone.
 */
#include "Vtl15CestMinimumCurrentRule.h"

namespace Vtl15 {

namespace {

constexpr quint8 kCurrentMeasure = 1;
constexpr quint8 kTotalCurrentChannel = 14;
constexpr quint8 kLastNumberedChannel = 10;
constexpr quint8 kFirstCurrentChannel = 7;

} // namespace

bool Vtl15CestMinimumCurrentRule::isAffectedChannel(quint8 channel) const
{
    if (!m_checked)
        return false;
    if (channel > kLastNumberedChannel)
        return channel == kTotalCurrentChannel;
    return channel >= kFirstCurrentChannel;
}

bool Vtl15CestMinimumCurrentRule::isMarked(const Vtl15CmgValueType& valueType) const
{
    return isAffectedChannel(valueType.channel()) && valueType.measureType() == kCurrentMeasure;
}

Vtl15SmstAveragingChoice
Vtl15CestMinimumCurrentRule::columnDataType(const Vtl15CmgValueType& valueType,
                                            const Vtl15SmstAveragingChoice& base) const
{
    // Only the averaging comes from base; the second argument is worked out anew from the channel.
    return Vtl15SmstAveragingChoice(base.averaging(), isAffectedChannel(valueType.channel()));
}

} // namespace Vtl15
