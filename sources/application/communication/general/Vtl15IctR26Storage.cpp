#include "Vtl15IctR26Storage.h"

#include "ModuleNames.h"

namespace Vtl15 {

Vtl15IctR26Storage::Vtl15IctR26Storage(Vtl15IcgMainModule* module)
    : Vtl15IctStorage(module)
{
}

QString Vtl15IctR26Storage::modelName() const
{
    return modelNameOf(mainModule());
}

QString Vtl15IctR26Storage::moduleName() const
{
    return moduleIdOf(mainModule());
}

void Vtl15IctR26Storage::installCommon()
{
    connectTransfers(QLatin1String(kFamilyLogName));
}

} // namespace Vtl15
