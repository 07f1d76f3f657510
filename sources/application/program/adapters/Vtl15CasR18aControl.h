#pragma once

#include "Vtl15CasR35aControl.h"

namespace Vtl15 {

class Vtl15IasPointFolders;

// Moves the control section of a settings document to and from the R18's registration-control
// record. The R18 records on the first point of its directory tree only, so the record's point
// is never taken over nor changed.
class Vtl15CasR18aControl : public Vtl15CasR35aControl
{
public:
    // specs gives the R18's points (not owned, may be null: the first point is used).
    Vtl15CasR18aControl(int documentIndex, Vtl15IasSettingsDocuments* documents,
                        const Vtl15IasPointFolders* specs);
    ~Vtl15CasR18aControl() override = default;

    // The active point becomes the first point of the directory tree (the first point when there
    // are no analyzer features or they list none); the action is reset to 0 (change point).
    void read(const Vtl15CmsR35RegistrationControl& control) const override;
    // Only the action's R18 code; an action without one is sent as "stop"
    // (kR18DefaultActionCode).
    void write(Vtl15CmsR35RegistrationControl& control) const override;

private:
    const Vtl15IasPointFolders* m_specs = nullptr;
};

} // namespace Vtl15
