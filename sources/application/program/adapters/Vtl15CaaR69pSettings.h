#pragma once

#include "Vtl15CaaR43Settings.h"

namespace Vtl15 {

// The settings adapter of the OQT-R69P: the firmware versions of its features, on the
// adapter it extends.
class Vtl15CaaR69pSettings : public Vtl15CaaR43Settings
{
public:
    using Vtl15CaaR43Settings::Vtl15CaaR43Settings;
    ~Vtl15CaaR69pSettings() override = default;

    QString moduleName() const override;
};

} // namespace Vtl15
