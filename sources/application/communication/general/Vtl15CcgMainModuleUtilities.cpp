/*
 * Resolves a module name through the factory on each call, then follows the module's getters to
 * the wanted part and stops at the first one that gives null. Nothing is cached, so an answer
 * reflects the factory's list at the time of the call, and callers must be ready for a missing
 * part.
 */
#include "Vtl15CcgMainModuleUtilities.h"

#include "Vtl15CagModuleFactory.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctStorage.h"
#include "Vtl15IctTaskSpooler.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Vtl15ImgModuleDescription* descriptionOf(const QString& moduleName)
{
    const Vtl15IcgMainModule* module = Vtl15CcgMainModuleUtilities::mainModule(moduleName);
    return module ? module->moduleDescription() : nullptr;
}

Vtl15IcgCommunicator* communicatorOf(const QString& moduleName)
{
    Vtl15IcgMainModule* module = Vtl15CcgMainModuleUtilities::mainModule(moduleName);
    return module ? module->communicator() : nullptr;
}

} // namespace

Vtl15IcgMainModule* Vtl15CcgMainModuleUtilities::mainModule(const QString& moduleName)
{
    return Vtl15CagModuleFactory::instance()->moduleByName(moduleName);
}

Vtl15IcgAnalyzerValidator* Vtl15CcgMainModuleUtilities::analyzerValidator(const QString& moduleName)
{
    Vtl15IcgMainModule* module = mainModule(moduleName);
    if (!module)
        return nullptr;
    Vtl15IcgCommunicator* communicator = module->communicator();
    // An unknown name returns null silently, while an installed module without a communicator is
    // logged, so the log tells the two null results apart.
    if (!communicator) {
        qWarning() << "communicator not set for module:" << moduleName;
        return nullptr;
    }
    return communicator->validator();
}

const Vtl15ImgDirTreeLayout* Vtl15CcgMainModuleUtilities::dirTreeSpecs(const QString& moduleName)
{
    const Vtl15ImgModuleDescription* description = descriptionOf(moduleName);
    return description ? description->dirTreeSpecs() : nullptr;
}

const Vtl15ImgAnalyzerFeatures*
Vtl15CcgMainModuleUtilities::analyzerSpecs(const QString& moduleName)
{
    const Vtl15ImgModuleDescription* description = descriptionOf(moduleName);
    return description ? description->analyzerSpecs() : nullptr;
}

Vtl15IcsUsage* Vtl15CcgMainModuleUtilities::settingsController(const QString& moduleName)
{
    // The path runs from communicator to storage to task spooler to settings controller. The
    // spooler depends on the link that is open, so ask again after a link change instead of
    // keeping the pointer.
    Vtl15IcgCommunicator* communicator = communicatorOf(moduleName);
    const Vtl15IctStorage* store = communicator ? communicator->storage() : nullptr;
    const Vtl15IctTaskSpooler* spooler = store ? store->taskSpooler() : nullptr;
    return spooler ? spooler->settingsController() : nullptr;
}

int Vtl15CcgMainModuleUtilities::analyzerType(const QString& moduleName)
{
    const Vtl15ImgModuleDescription* description = descriptionOf(moduleName);
    // The result is a plain number, so a missing description shows as a reserved value rather than
    // null; compare with it before using the type.
    return description ? description->analyzerType() : Vtl15ImgModuleDescription::kNoAnalyzerType;
}

} // namespace Vtl15
