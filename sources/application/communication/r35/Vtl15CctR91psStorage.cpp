#include "Vtl15CctR91psStorage.h"

#include "Vtl15CctR91psCard.h"
#include "Vtl15CctR91psSerialUsb.h"

namespace Vtl {

Vtl15CctR91psStorage::Vtl15CctR91psStorage(Vtl15::Vtl15IcgMainModule* module)
    : Vtl15::Vtl15CctR57Storage(module)
{
}

Vtl15CctR91psStorage::~Vtl15CctR91psStorage() = default;

void Vtl15CctR91psStorage::installSerialUsb()
{
    addTransfer(std::make_unique<Vtl15CctR91psSerialUsb>(moduleName()));
}

void Vtl15CctR91psStorage::installCard()
{
    addTransfer(std::make_unique<Vtl15CctR91psCard>(moduleName()));
}

} // namespace Vtl
