/*
 * Fills the control section with a fixed starting state on the way in and reduces it to a single
 * action code on the way out. The incoming record is ignored, so reading works as a reset. Both
 * directions stop silently when document() gives null.
 */
#include "Vtl15CasR18aControl.h"

#include "Vtl15IasPointFolders.h"
#include "Vtl15SettingsCodeTables.h"

#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CmsR35RegistrationControl.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsControl.h"

namespace Vtl15 {

Vtl15CasR18aControl::Vtl15CasR18aControl(int documentIndex, Vtl15IasSettingsDocuments* documents,
                                         const Vtl15IasPointFolders* specs)
    : Vtl15CasR35aControl(documentIndex, documents)
    , m_specs(specs)
{
}

void Vtl15CasR18aControl::read(const Vtl15CmsR35RegistrationControl&) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    Vtl15CmgMeasurementPointNumber active = Vtl15CmgMeasurementPointNumber::all().first();
    if (m_specs) {
        const auto treePoints = m_specs->measurementPoints(Vtl15CmgR18ModuleId::name());
        // An empty list counts like a missing one, so first() is not called on an empty list.
        if (treePoints && !treePoints->isEmpty())
            active = treePoints->first();
    }
    settings->control().setMeasurementPoint(active);
    settings->control().setAction(Action_ChangePoint);
}

void Vtl15CasR18aControl::write(Vtl15CmsR35RegistrationControl& control) const
{
    const Vtl15Cps* settings = document();
    if (!settings)
        return;
    // Set before the lookup, whose result is not checked: an action without a row keeps this code.
    quint8 code = kR18DefaultActionCode;
    findCode(r18ActionCodes(), Action(settings->control().action()), code);
    control.setAction(code);
}

} // namespace Vtl15
