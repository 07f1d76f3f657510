#pragma once

#include <QtCore/QMetaType>

namespace Vtl15 {

// One-byte code of the clamps type on a current input, as the settings records hold it. The codes
// are those of CommonRepresentations::ClampType (17 to 25 are the twins of 1 to 9 for the other
// connector variant); they reach settings images, frames and files and never change.
enum Clamps : unsigned char {
    Clamps_None = 0,
    Clamps_V16 = 1,
    Clamps_K12 = 2,
    Clamps_K23 = 3,
    Clamps_K34 = 4,
    Clamps_K45 = 5,
    Clamps_WQx = 6,
    Clamps_WQXx = 7,
    Clamps_Vx6 = 8,
    Clamps_Vx1 = 9,
    Clamps_KPS40A = 10,
    Clamps_KPS400A = 11,
    Clamps_Auto = 16,
    Clamps_V16A = 17,
    Clamps_K12A = 18,
    Clamps_K23A = 19,
    Clamps_K34A = 20,
    Clamps_K45A = 21,
    Clamps_WQxA = 22,
    Clamps_WQXxA = 23,
    Clamps_VxA6 = 24,
    Clamps_VxA1 = 25,
    Clamps_NotSet = 255
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Clamps)
