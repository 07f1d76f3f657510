#include "Vtl15IctR35Storage.h"

#include "ModuleNames.h"

namespace Vtl15 {

Vtl15IctR35Storage::Vtl15IctR35Storage(Vtl15IcgMainModule* module)
    : Vtl15IctStorage(module)
{
}

QString Vtl15IctR35Storage::modelName() const
{
    return modelNameOf(mainModule());
}

QString Vtl15IctR35Storage::moduleName() const
{
    return moduleIdOf(mainModule());
}

void Vtl15IctR35Storage::installCommon()
{
    connectTransfers(modelName());
}

} // namespace Vtl15
