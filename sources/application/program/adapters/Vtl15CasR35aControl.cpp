/*
 * Copies the active measurement point both ways, while the action travels only towards the record,
 * translated through the R35 code table.
 */
#include "Vtl15CasR35aControl.h"

#include "Vtl15SettingsCodeTables.h"

#include "Vtl15CmsR35RegistrationControl.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsControl.h"

namespace Vtl15 {

void Vtl15CasR35aControl::read(const Vtl15CmsR35RegistrationControl& control) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    settings->control().setMeasurementPoint(control.point());
    // The record's action is not consulted; whatever action the document held before is replaced.
    settings->control().setAction(Action_ChangePoint);
}

void Vtl15CasR35aControl::write(Vtl15CmsR35RegistrationControl& control) const
{
    const Vtl15Cps* settings = document();
    if (!settings)
        return;
    control.setPoint(settings->control().measurementPoint());
    // Preset before the lookup, whose result is not checked: an action without a table entry
    // leaves this value in place.
    quint8 code = kR35DefaultActionCode;
    findCode(r35ActionCodes(), Action(settings->control().action()), code);
    control.setAction(code);
}

} // namespace Vtl15
