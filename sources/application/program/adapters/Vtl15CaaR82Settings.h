#pragma once

#include "Vtl15CaaR69Settings.h"

namespace Vtl15 {

// The settings adapter of the OQT-R82: the firmware versions of its features, on the
// adapter it extends.
class Vtl15CaaR82Settings : public Vtl15CaaR69Settings
{
public:
    using Vtl15CaaR69Settings::Vtl15CaaR69Settings;
    ~Vtl15CaaR82Settings() override = default;

    QString controlSignalsVersion() const override;
    QString generalFlagVersion() const override;
    QString eventFlagVersion() const override;
    QString eventGroupVersion() const override;
    QString supportedVersion() const override;
    QString moduleName() const override;
};

} // namespace Vtl15
