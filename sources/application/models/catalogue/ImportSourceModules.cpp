#include "ImportSourceModules.h"

#include "Vtl15CagModuleFactory.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IeimImportStrategyFactory.h"

namespace Vtl15 {

const Vtl15IeimImportStrategyFactory* importStrategyFactoryForSource(const QString& sourcePath)
{
    for (Vtl15IcgMainModule* module : Vtl15CagModuleFactory::instance()->modules()) {
        const Vtl15IeimImportStrategyFactory* factory = module->importStrategyFactory();
        if (factory && factory->import(sourcePath) == Status_Ok)
            return factory;
    }
    return nullptr;
}

} // namespace Vtl15
