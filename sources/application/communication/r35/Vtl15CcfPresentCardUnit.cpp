/*
 * Asks the units registry for the present unit at each call and keeps nothing, so two calls in a
 * row can answer for different units.
 */
#include "Vtl15CcfPresentCardUnit.h"

#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcfCardLinkUnit.h"
#include "Vtl15CcgMainModuleUtilities.h"

namespace Vtl15 {

QString Vtl15CcfPresentCardUnit::cardRootPath() const
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    // An empty path stands both for no valid unit and for a unit reached by another medium.
    if (!unit.isValid() || unit.medium().medium() != Vtl15Imd::Medium_SDCard)
        return QString();
    return unit.medium().path();
}

// The result has a use count of zero and keeps nothing alive; comparing it with null still tells
// whether there is a layout.
std::shared_ptr<const Vtl15ImgDirTreeLayout> Vtl15CcfPresentCardUnit::dirTreeSpecs() const
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    const Vtl15ImgDirTreeLayout* layout =
        Vtl15CcgMainModuleUtilities::dirTreeSpecs(unit.medium().module());
    // An aliasing pointer without owner: the module keeps the layout.
    return std::shared_ptr<const Vtl15ImgDirTreeLayout>(std::shared_ptr<void>(), layout);
}

const Vtl15IefFolderSizeFilter* Vtl15CcfPresentCardUnit::folderSizeFilter() const
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    return Vtl15CcfCardLinkUnit::folderSizeFilterOf(unit.medium().module());
}

} // namespace Vtl15
