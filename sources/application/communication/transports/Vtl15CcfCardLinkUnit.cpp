#include "Vtl15CcfCardLinkUnit.h"

#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15IctCard.h"

namespace Vtl15 {

Vtl15CcfCardLinkUnit::Vtl15CcfCardLinkUnit(const Vtl15IctCard* link)
    : m_link(link)
{
}

QString Vtl15CcfCardLinkUnit::cardRootPath() const
{
    return m_link->currentPath();
}

std::shared_ptr<const Vtl15ImgDirTreeLayout> Vtl15CcfCardLinkUnit::dirTreeSpecs() const
{
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(m_link->name());
    // An aliasing pointer without owner: the module keeps the layout.
    return std::shared_ptr<const Vtl15ImgDirTreeLayout>(std::shared_ptr<void>(), layout);
}

} // namespace Vtl15
