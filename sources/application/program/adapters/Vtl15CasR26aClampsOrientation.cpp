/*
 * Both directions walk the keys of the record's own wireBits() table, so a wire that has no bit
 * there is never touched, and copy one yes-or-no value per wire without inverting it.
 */
#include "Vtl15CasR26aClampsOrientation.h"

#include "Vtl15CmsR26ClampsOrientation.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsClampsOrientation.h"

namespace Vtl15 {

void Vtl15CasR26aClampsOrientation::read(const Vtl15CmsR26ClampsOrientation& orientation) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    for (const Wire wire : Vtl15CmsR26ClampsOrientation::wireBits().keys())
        settings->clampsOrientation().setOpposite(wire, orientation.isInverted(wire));
}

void Vtl15CasR26aClampsOrientation::write(Vtl15CmsR26ClampsOrientation& orientation) const
{
    // Without a document the record keeps the orientation it came with.
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    for (const Wire wire : Vtl15CmsR26ClampsOrientation::wireBits().keys())
        orientation.setInverted(wire, settings->clampsOrientation().isOpposite(wire));
}

} // namespace Vtl15
