#pragma once

#include "Vtl15CmgValueType.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15MeasureUnitKey.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// The unit of each measured quantity, chosen by its measure type. Static and read-only: usable
// from any thread.
class Vtl15CegValueTypeUnit final
{
public:
    Vtl15CegValueTypeUnit() = delete;

    // The unit of the value type's quantity, or percent when percent is set. A measure type
    // without a unit row writes the warning "invalid type:" and gives no unit.
    static MeasureUnitKey unitOf(const Vtl15CmgValueType& valueType, bool percent);

    // The unit of a measure type as the unit buttons show it: as unitOf, but the RVC, 202, the
    // 15-minute active energies, the inductive/capacitive reactive energies, waveshape variations
    // and phase jumps have none, and 224 and 225 are in degrees. No warning for unknown types.
    static MeasureUnitKey unitOfType(quint8 measureType);

    // The unit a series is shown in: by its shown-unit code, the quantity's unit (codes 0 and 5)
    // or percent (codes 1 to 4). Any other code writes the warning
    // "invalid or unknown MeasureShownUnit:" and gives no unit.
    static MeasureUnitKey makeValueTypeUnit(const Vtl15CmgValueTypeWithUnit& valueType);
};

} // namespace Vtl15
