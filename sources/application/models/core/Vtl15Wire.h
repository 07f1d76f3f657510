#pragma once

#include <QtCore/QFlags>
#include <QtCore/QMetaType>

namespace Vtl15 {

// One conductor of a measurement as a bit flag, so that a set of wires is one QFlags value
// (15 is L1, L2, L3 and N; 7 the three phase wires). The values reach settings files and
// telegrams and never change.
enum Wire : int {
    Wire_None = 0,
    Wire_L1 = 1,
    Wire_L2 = 2,
    Wire_L3 = 4,
    Wire_N = 8,
    Wire_PE = 16,
    Wire_DC = 32,
    Wire_AC = 64
};
Q_DECLARE_FLAGS(Wires, Wire)

} // namespace Vtl15

Q_DECLARE_OPERATORS_FOR_FLAGS(Vtl15::Wires)
Q_DECLARE_METATYPE(Vtl15::Wire)
