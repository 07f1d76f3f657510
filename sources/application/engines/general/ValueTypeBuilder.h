#pragma once

#include "Vtl15CmgValueType.h"

namespace Vtl15 {

// Builds the value types of the aggregate schemas, marking the N channel as calculated when the
// measurement point calculates the N current.
class ValueTypeBuilder
{
public:
    void setOption(bool bNCurrentCalculated) { m_nCurrentCalculated = bNCurrentCalculated; }

    // True when the N current is calculated and the channel is N (10).
    bool isCalculatedChannel(quint8 channel) const;

    Vtl15CmgValueType make(quint8 measureType, quint8 channel, qint32 value,
                           int harmonicOrder = Vtl15CmgValueType::kNoHarmonicOrder,
                           bool alternate = false) const;

private:
    bool m_nCurrentCalculated = false;
};

} // namespace Vtl15
