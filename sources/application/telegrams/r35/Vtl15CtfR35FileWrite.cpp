#include "Vtl15CtfR35FileWrite.h"

#include "Vtl15CssR35mfFileWrite_Request.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtfR35FileWrite::Vtl15CtfR35FileWrite()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_FileSystem_FileWrite,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtfR35FileWrite::~Vtl15CtfR35FileWrite() = default;

Vtl15ItgR35* Vtl15CtfR35FileWrite::clone() const
{
    return new Vtl15CtfR35FileWrite(*this);
}

bool Vtl15CtfR35FileWrite::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtfR35FileWrite&>(other).m_record;
}

QByteArray Vtl15CtfR35FileWrite::requestPayload()
{
    return encodeWith<Vtl15CssR35mfFileWrite_Request>(m_record);
}

Status Vtl15CtfR35FileWrite::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mfFileWrite_Request>(m_record, payload);
}

} // namespace Vtl15
