#pragma once

#include "Vtl15CalR35Harmonics.h"

namespace Vtl15 {

// The harmonics adapter of the R18, which gives neither the voltage harmonics of N nor power
// harmonics: a wire shown in power mode ends the adaptation with Status_NotSupported. GUI thread.
class Vtl15CalR18Harmonics : public Vtl15CalR35Harmonics
{
    Q_OBJECT

public:
    Vtl15CalR18Harmonics() = default;
    ~Vtl15CalR18Harmonics() override = default;

protected:
    bool isNeutralVoltageSupported() const override;
    Status adaptPower(Vtl15CplHarmonicsData& harmonics, const Vtl15CmmR35Harmonics& record,
                      const Vtl15CmmR35PhaseValues& phase) override;
};

} // namespace Vtl15
