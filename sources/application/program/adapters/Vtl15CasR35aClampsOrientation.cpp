/*
 * Copies the inverted flag of each wire between the R35 record and the settings document. In both
 * directions the record's own wire list drives the loop, and without a document nothing is
 * touched.
 */
#include "Vtl15CasR35aClampsOrientation.h"

#include "Vtl15CmsR35ClampsOrientation.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsClampsOrientation.h"

namespace Vtl15 {

void Vtl15CasR35aClampsOrientation::read(const Vtl15CmsR35ClampsOrientation& orientation) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    // Wires the record does not list are skipped, so no value is set for them in the document.
    for (Wire wire : orientation.wires())
        settings->clampsOrientation().setOpposite(wire, orientation.isInverted(wire));
}

void Vtl15CasR35aClampsOrientation::write(Vtl15CmsR35ClampsOrientation& orientation) const
{
    const Vtl15Cps* settings = document();
    if (!settings)
        return;
    for (Wire wire : orientation.wires())
        orientation.setInverted(wire, settings->clampsOrientation().isOpposite(wire));
}

} // namespace Vtl15
