#pragma once

#include "Vtl15CaaR57Settings.h"

namespace Vtl {

// The settings adapter of the DVX-R91-PS: the firmware versions of its features, on the
// adapter it extends.
class DvxR91psSettings : public Vtl15::Vtl15CaaR57Settings
{
public:
    using Vtl15::Vtl15CaaR57Settings::Vtl15CaaR57Settings;
    ~DvxR91psSettings() override = default;

    QString moduleName() const override;
};

} // namespace Vtl
