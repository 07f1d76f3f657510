#pragma once

#include "Vtl15IasR26.h"

namespace Vtl15 {

class Vtl15CmsR26RegistrationEnable;

// Moves the control group of a settings document (the active point and the recording command)
// to and from the R26 registration-enable record.
class Vtl15CasR26aControl : public Vtl15IasR26
{
public:
    using Vtl15IasR26::Vtl15IasR26;
    ~Vtl15CasR26aControl() override = default;

    // The point number; the command is reset to 0, as the analyzer reports no pending command.
    void read(const Vtl15CmsR26RegistrationEnable& enable) const;
    // The point number and the command; a command the analyzer does not take is sent as 0.
    void write(Vtl15CmsR26RegistrationEnable& enable) const;
};

} // namespace Vtl15
