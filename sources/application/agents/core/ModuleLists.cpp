/*
 * Picks the module found under the configured type, and falls back to the first one when the
 * factory knows no such type.
 */
#include "ModuleLists.h"

#include "Vtl15CagModuleFactory.h"
#include "Vtl15IcgMainModule.h"

namespace Vtl15 {

Vtl15IcgMainModule* defaultModule(const Vtl15CagModuleFactory& factory, const QString& type)
{
    const QList<Vtl15IcgMainModule*> modules = factory.modules();
    if (modules.isEmpty())
        return nullptr;
    Vtl15IcgMainModule* module = factory.moduleByName(type);
    return module ? module : modules.first();
}

} // namespace Vtl15
