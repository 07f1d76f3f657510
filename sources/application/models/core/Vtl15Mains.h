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

// The inverters' 3-phase 3-wire system with DC.
constexpr unsigned char kMainsInverterThreeWire = 15;

// The mains systems of three wires without a neutral conductor (the deltas, the wyes without N,
// the transducer systems without N and the inverters' 3-phase 3-wire system), whose phases are
// named after the voltages between the lines: "L12", "L23", "L31". The wye without V2 keeps its
// neutral and its phase names; the open delta has none.
inline constexpr unsigned char kLineToLineMains[] = {
    Mains_Delta,     Mains_Wye,          Mains_DeltaAron,     Mains_WyeAron,
    Mains_OpenDelta, Mains_Transducer3P, Mains_Transducer2PT, kMainsInverterThreeWire};

inline constexpr bool isLineToLineMains(int mainsCode)
{
    for (const unsigned char code : kLineToLineMains) {
        if (code == mainsCode)
            return true;
    }
    return false;
}

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Mains)
