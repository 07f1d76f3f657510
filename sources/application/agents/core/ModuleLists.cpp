#include "ModuleLists.h"

#include "ModelRoles.h"
#include "ModuleNames.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15IcgMainModule.h"

namespace Vtl15 {

namespace {

QList<Vtl15IcgMainModule*> without(const Vtl15CagModuleFactory& factory, bool r57Family)
{
    QList<Vtl15IcgMainModule*> modules;
    for (Vtl15IcgMainModule* module : factory.modules()) {
        const ModelRoles roles = modelRoles(moduleIdOf(module));
        if (roles.simulator || (r57Family && roles.r57Family))
            continue;
        modules << module;
    }
    return modules;
}

} // namespace

QList<Vtl15IcgMainModule*> modulesWithoutSimulators(const Vtl15CagModuleFactory& factory)
{
    return without(factory, false);
}

QList<Vtl15IcgMainModule*> listedModules(const Vtl15CagModuleFactory& factory)
{
    return without(factory, true);
}

Vtl15IcgMainModule* defaultModule(const Vtl15CagModuleFactory& factory, const QString& type)
{
    const QList<Vtl15IcgMainModule*> modules = factory.modules();
    if (modules.isEmpty())
        return nullptr;
    Vtl15IcgMainModule* module = factory.moduleByName(type);
    return module ? module : modules.first();
}

} // namespace Vtl15
