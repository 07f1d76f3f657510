#pragma once

#include "Vtl15Averaging.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15SmstAveragingChoice.h"

namespace Vtl15 {

// The minimum-current rule of a measurement point: which channels it concerns (7 to 10 and 14,
// only while the point's minimum current is on), which value types it marks as derived, and which
// columns are read by the decorating table reader. A plain value.
class Vtl15CestMinimumCurrentRule
{
public:
    void setChecked(bool checked) { m_checked = checked; }
    bool isChecked() const { return m_checked; }

    bool isAffectedChannel(quint8 channel) const;
    // An affected channel of the current (measure type 1).
    bool isMarked(const Vtl15CmgValueType& valueType) const;
    // The base's averaging; decorated (read through the decorating reader) when the value type's
    // channel is affected.
    Vtl15SmstAveragingChoice columnDataType(const Vtl15CmgValueType& valueType,
                                            const Vtl15SmstAveragingChoice& base) const;

private:
    bool m_checked = false;
};

} // namespace Vtl15
