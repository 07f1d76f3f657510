#pragma once

#include "Vtl15CaaR35Settings.h"

namespace Vtl15 {

// The settings adapter of the OQT-R35M: the firmware versions of its features, on the
// adapter it extends.
class Vtl15CaaR35mSettings : public Vtl15CaaR35Settings
{
public:
    using Vtl15CaaR35Settings::Vtl15CaaR35Settings;
    ~Vtl15CaaR35mSettings() override = default;

    QString moduleName() const override;
};

} // namespace Vtl15
