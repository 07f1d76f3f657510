/*
 * Creates the meter's USB serial link and its card link in two separate steps, each moving the new
 * link into the store under the store's module name.
 */
#include "Vtl15CctJmvR91Storage.h"

#include "Vtl15CctJmvR91Card.h"
#include "Vtl15CctJmvR91SerialUsb.h"

namespace Vtl {

Vtl15CctJmvR91Storage::Vtl15CctJmvR91Storage(Vtl15::Vtl15IcgMainModule* module)
    : Vtl15::Vtl15CctR57Storage(module)
{
}

Vtl15CctJmvR91Storage::~Vtl15CctJmvR91Storage() = default;

void Vtl15CctJmvR91Storage::installSerialUsb()
{
    addTransfer(std::make_unique<Vtl15CctJmvR91SerialUsb>(moduleName()));
}

void Vtl15CctJmvR91Storage::installCard()
{
    addTransfer(std::make_unique<Vtl15CctJmvR91Card>(moduleName()));
}

} // namespace Vtl
