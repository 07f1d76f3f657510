#include "Vtl15CtsR35FirmwareUpdate.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35FirmwareUpdate::Vtl15CtsR35FirmwareUpdate()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_FirmwareUpdate,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtsR35FirmwareUpdate::~Vtl15CtsR35FirmwareUpdate() = default;

Vtl15ItgR35* Vtl15CtsR35FirmwareUpdate::clone() const
{
    return new Vtl15CtsR35FirmwareUpdate(*this);
}

bool Vtl15CtsR35FirmwareUpdate::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return true;
}

} // namespace Vtl15
