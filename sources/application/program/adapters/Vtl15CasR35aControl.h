#pragma once

#include "Vtl15IasR35.h"

namespace Vtl15 {

class Vtl15CmsR35RegistrationControl;

// Moves the control section of a settings document (active measurement point and recording
// action) to and from the R35 registration-control record.
class Vtl15CasR35aControl : public Vtl15IasR35
{
public:
    using Vtl15IasR35::Vtl15IasR35;
    ~Vtl15CasR35aControl() override = default;

    // The record's point becomes the active point; the action is reset to 0 (change point).
    virtual void read(const Vtl15CmsR35RegistrationControl& control) const;
    // The active point and the action's R35 code; an action without a code is sent as
    // "change point" (kR35DefaultActionCode), never as a command the user did not give.
    virtual void write(Vtl15CmsR35RegistrationControl& control) const;
};

} // namespace Vtl15
