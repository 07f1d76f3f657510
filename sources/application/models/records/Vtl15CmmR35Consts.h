#pragma once

namespace Vtl15 {

// Enumerations of the R35 live records. The values are the flags of the harmonics request and
// never change.
class Vtl15CmmR35Consts
{
public:
    enum HarmonicQuantity : int {
        HarmonicQuantity_VoltageAmplitudes = 1,
        HarmonicQuantity_CurrentAmplitudes = 2,
        HarmonicQuantity_VoltageAngles = 4,
        HarmonicQuantity_CurrentAngles = 8,
        HarmonicQuantity_PhaseShifts = 16,
        HarmonicQuantity_ActivePowers = 32,
        HarmonicQuantity_ReactivePowers = 64,
        HarmonicQuantity_VoltageInterharmonics = 128,
        HarmonicQuantity_CurrentInterharmonics = 256,
        // Offered only under the extended harmonic set; carries no values.
        HarmonicQuantity_Reserved = 1024
    };

    virtual ~Vtl15CmmR35Consts();
};

} // namespace Vtl15
