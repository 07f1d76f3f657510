#include "Vtl15CctR91Storage.h"

#include "Vtl15CctR91Card.h"
#include "Vtl15CctR91SerialUsb.h"

namespace Vtl {

Vtl15CctR91Storage::Vtl15CctR91Storage(Vtl15::Vtl15IcgMainModule* module)
    : Vtl15::Vtl15CctR57Storage(module)
{
}

Vtl15CctR91Storage::~Vtl15CctR91Storage() = default;

void Vtl15CctR91Storage::installSerialUsb()
{
    addTransfer(std::make_unique<Vtl15CctR91SerialUsb>(moduleName()));
}

void Vtl15CctR91Storage::installCard()
{
    addTransfer(std::make_unique<Vtl15CctR91Card>(moduleName()));
}

} // namespace Vtl
