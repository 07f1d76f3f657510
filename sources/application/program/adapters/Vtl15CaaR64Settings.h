#pragma once

#include "Vtl15CaaR35Settings.h"

namespace Vtl15 {

// The settings adapter of the OQT-R64: the firmware versions of its features, on the
// adapter it extends.
class Vtl15CaaR64Settings : public Vtl15CaaR35Settings
{
public:
    using Vtl15CaaR35Settings::Vtl15CaaR35Settings;
    ~Vtl15CaaR64Settings() override = default;

    QString controlSignalsVersion() const override;
    QString generalFlagVersion() const override;
    QString eventFlagVersion() const override;
    QString moduleName() const override;
};

} // namespace Vtl15
