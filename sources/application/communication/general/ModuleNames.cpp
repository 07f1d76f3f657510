/*
 * Reads a main module's two names from its description, checking each step for null, so that
 * callers need not test the module or its description first.
 */
#include "ModuleNames.h"

#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgModuleDescription.h"

namespace Vtl15 {

QString moduleIdOf(const Vtl15IcgMainModule* module)
{
    const Vtl15ImgModuleDescription* description = module ? module->moduleDescription() : nullptr;
    return description ? description->moduleId() : QString();
}

QString modelNameOf(const Vtl15IcgMainModule* module)
{
    const Vtl15ImgModuleDescription* description = module ? module->moduleDescription() : nullptr;
    return description ? description->name() : QString();
}

} // namespace Vtl15
