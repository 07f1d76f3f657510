#include "Vtl15CcfCardLinkUnit.h"

#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15Icd.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctCard.h"
#include "Vtl15IefFolderSizeFilter.h"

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

const Vtl15IefFolderSizeFilter* Vtl15CcfCardLinkUnit::folderSizeFilter() const
{
    return folderSizeFilterOf(m_link->name());
}

const Vtl15IefFolderSizeFilter* Vtl15CcfCardLinkUnit::folderSizeFilterOf(const QString& moduleName)
{
    Vtl15IcgMainModule* module = Vtl15CcgMainModuleUtilities::mainModule(moduleName);
    Vtl15IcgCommunicator* communicator = module ? module->communicator() : nullptr;
    Vtl15Icd* controller = communicator ? communicator->documentController() : nullptr;
    return dynamic_cast<const Vtl15IefFolderSizeFilter*>(controller);
}

} // namespace Vtl15
