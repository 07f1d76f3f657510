#include "Vtl15CtfR35Format.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtfR35Format::Vtl15CtfR35Format()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_FileSystem_Format,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtfR35Format::~Vtl15CtfR35Format() = default;

Vtl15ItgR35* Vtl15CtfR35Format::clone() const
{
    return new Vtl15CtfR35Format(*this);
}

bool Vtl15CtfR35Format::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return true;
}

} // namespace Vtl15
