#pragma once

#include "Vtl15CaaR35Settings.h"

namespace Vtl15 {

// The settings adapter of the OQT-R35B: the firmware versions of its features, on the
// adapter it extends.
class Vtl15CaaR35bSettings : public Vtl15CaaR35Settings
{
public:
    using Vtl15CaaR35Settings::Vtl15CaaR35Settings;
    ~Vtl15CaaR35bSettings() override = default;

    QString controlSignalsVersion() const override;
    QString generalFlagVersion() const override;
    // Its own name, not the R35's: the general section takes the analyzer found by this name,
    // and with the R35's it would offer the N-PE voltage that the R35B does not measure.
    QString moduleName() const override;
};

} // namespace Vtl15
