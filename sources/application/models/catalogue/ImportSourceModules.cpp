#include "ImportSourceModules.h"

#include "Vtl15CagModuleFactory.h"
#include "Vtl15IcgMainModule.h"

namespace Vtl15 {

const Vtl15IeimImportStrategyFactory* importStrategyFactoryForSource(const QString& sourcePath)
{
    Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleForImport(sourcePath);
    return module ? module->importStrategyFactory() : nullptr;
}

} // namespace Vtl15
