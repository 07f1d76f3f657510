#include "Vtl15CctJmvR91Storage.h"

#include "Vtl15CctJmvR91Card.h"
#include "Vtl15CctJmvR91SerialUsb.h"

namespace Vtl {

Vtl15CctJmvR91Storage::Vtl15CctJmvR91Storage(Vtl15::Vtl15IcgMainModule* module)
    : Vtl15::Vtl15IctR35Storage(module)
{
}

Vtl15CctJmvR91Storage::~Vtl15CctJmvR91Storage() = default;

void Vtl15CctJmvR91Storage::installTransfers()
{
    addTransfer(std::make_unique<Vtl15CctJmvR91SerialUsb>(moduleName()));
    addTransfer(std::make_unique<Vtl15CctJmvR91Card>(moduleName()));
    installCommon();
}

} // namespace Vtl
