#include "Vtl15CtfR35FileRead.h"

#include "Vtl15CssR35mfFileRead_Answer.h"
#include "Vtl15CssR35mfFileRead_Request.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtfR35FileRead::Vtl15CtfR35FileRead()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_FileSystem_FileRead,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Read)
{
}

Vtl15CtfR35FileRead::~Vtl15CtfR35FileRead() = default;

Vtl15ItgR35* Vtl15CtfR35FileRead::clone() const
{
    return new Vtl15CtfR35FileRead(*this);
}

bool Vtl15CtfR35FileRead::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtfR35FileRead&>(other).m_record;
}

QByteArray Vtl15CtfR35FileRead::requestPayload()
{
    return encodeWith<Vtl15CssR35mfFileRead_Request>(m_record);
}

Status Vtl15CtfR35FileRead::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mfFileRead_Request>(m_record, payload);
}

QByteArray Vtl15CtfR35FileRead::answerPayload()
{
    return encodeWith<Vtl15CssR35mfFileRead_Answer>(m_record);
}

Status Vtl15CtfR35FileRead::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mfFileRead_Answer>(m_record, payload);
}

} // namespace Vtl15
