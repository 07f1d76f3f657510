#pragma once

#include "Vtl15CaaR26Settings.h"

namespace Vtl15 {

// The settings adapter of the OQT-R26K: the firmware versions of its features, on the
// adapter it extends.
class Vtl15CaaR26kSettings : public Vtl15CaaR26Settings
{
public:
    using Vtl15CaaR26Settings::Vtl15CaaR26Settings;
    ~Vtl15CaaR26kSettings() override = default;

    QString moduleName() const override;
};

} // namespace Vtl15
