#pragma once

#include <QtCore/QMetaType>

namespace Vtl15 {

// One-byte code of the mains system a measurement point is connected to. The codes reach settings
// images, frames and files and never change.
enum Mains : unsigned char {
    Mains_SinglePhase = 1,
    Mains_SplitPhase = 2,
    Mains_WyeN = 3,
    Mains_Delta = 4,
    Mains_Wye = 5,
    Mains_DeltaAron = 6,
    Mains_WyeAron = 7,
    Mains_WyeWithoutV2 = 8,
    Mains_OpenDelta = 9,
    Mains_Transducer4P = 10,
    Mains_Transducer3P = 11,
    Mains_Transducer2PT = 12
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Mains)
