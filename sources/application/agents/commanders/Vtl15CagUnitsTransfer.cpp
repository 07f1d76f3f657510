/*
 * Feeds the found-analyzer list from the transfer commander's scan signals and compares
 * descriptors with the present unit. attach() first makes sure that the admiral has commanders,
 * because the connections need the transfer commander as their sender.
 */
#include "Vtl15CagUnitsTransfer.h"

#include "TaskCommanders.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"

namespace Vtl15 {

void Vtl15CagUnitsTransfer::attach()
{
    Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
    if (!admiral->hasCommanders())
        installTaskCommanders(admiral);
    const auto* transfer =
        qobject_cast<const Vtl15CagTaskCommanderTransfer*>(admiral->transferCommander());
    // A null commander, or one of another type, leaves the found list unconnected without
    // reporting an error.
    if (!transfer)
        return;
    connect(transfer, &Vtl15CagTaskCommanderTransfer::signalScanBegin, this,
            &Vtl15IagUnits::slotScanBegin);
    connect(transfer, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound, this,
            &Vtl15IagUnits::slotAnalyzerFound);
}

bool Vtl15CagUnitsTransfer::isPresentUnit(const Vtl15Imd& descriptor) const
{
    // One copy serves all the tests below, so a concurrent setPresentUnit() cannot mix two units.
    const Vtl15CmgAnalyzerUnit present = presentUnit();
    const Vtl15Imd& current = present.medium();
    return present.isValid() && current.module() == descriptor.module()
        && current.medium() == descriptor.medium() && current.serial() == descriptor.serial();
}

void Vtl15CagUnitsTransfer::slotUnitPresentChanged()
{
    emit signalUnitPresentChanged();
}

} // namespace Vtl15
