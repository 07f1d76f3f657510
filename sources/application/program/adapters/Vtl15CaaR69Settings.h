#pragma once

#include "Vtl15CaaR43Settings.h"

namespace Vtl15 {

// The settings adapter of the OQT-R69: the firmware versions of its features, on the
// adapter it extends.
class Vtl15CaaR69Settings : public Vtl15CaaR43Settings
{
public:
    using Vtl15CaaR43Settings::Vtl15CaaR43Settings;
    ~Vtl15CaaR69Settings() override = default;

    QString controlSignalsVersion() const override;
    QString generalFlagVersion() const override;
    QString eventFlagVersion() const override;
    QString moduleName() const override;
};

} // namespace Vtl15
