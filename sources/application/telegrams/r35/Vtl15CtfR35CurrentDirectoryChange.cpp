#include "Vtl15CtfR35CurrentDirectoryChange.h"

#include "Vtl15CssR35mfCurrentDirectoryChange_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtfR35CurrentDirectoryChange::Vtl15CtfR35CurrentDirectoryChange()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_FileSystem_CurrentDirectoryChange,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtfR35CurrentDirectoryChange::~Vtl15CtfR35CurrentDirectoryChange() = default;

Vtl15ItgR35* Vtl15CtfR35CurrentDirectoryChange::clone() const
{
    return new Vtl15CtfR35CurrentDirectoryChange(*this);
}

bool Vtl15CtfR35CurrentDirectoryChange::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtfR35CurrentDirectoryChange&>(other).m_record;
}

QByteArray Vtl15CtfR35CurrentDirectoryChange::requestPayload()
{
    return encodeWith<Vtl15CssR35mfCurrentDirectoryChange_Entire>(m_record);
}

Status Vtl15CtfR35CurrentDirectoryChange::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mfCurrentDirectoryChange_Entire>(m_record, payload);
}

} // namespace Vtl15
