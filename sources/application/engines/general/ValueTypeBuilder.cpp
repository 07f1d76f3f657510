/*
 * Creates value types whose calculated flag is worked out from the channel and the option at the
 * time of the call, so setOption must come before make.
 */
#include "ValueTypeBuilder.h"

namespace Vtl15 {

bool ValueTypeBuilder::isCalculatedChannel(quint8 channel) const
{
    return m_nCurrentCalculated && channel == MeasureChannel_N;
}

Vtl15CmgValueType ValueTypeBuilder::make(quint8 measureType, quint8 channel, qint32 value,
                                         int harmonicOrder, bool alternate) const
{
    return Vtl15CmgValueType(measureType, channel, value, harmonicOrder,
                             isCalculatedChannel(channel), alternate);
}

} // namespace Vtl15
