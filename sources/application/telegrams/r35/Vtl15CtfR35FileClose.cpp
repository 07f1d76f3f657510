#include "Vtl15CtfR35FileClose.h"

#include "Vtl15CssR35mfFileName_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtfR35FileClose::Vtl15CtfR35FileClose()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_FileSystem_FileClose,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtfR35FileClose::~Vtl15CtfR35FileClose() = default;

Vtl15ItgR35* Vtl15CtfR35FileClose::clone() const
{
    return new Vtl15CtfR35FileClose(*this);
}

bool Vtl15CtfR35FileClose::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtfR35FileClose&>(other).m_record;
}

QByteArray Vtl15CtfR35FileClose::requestPayload()
{
    return encodeWith<Vtl15CssR35mfFileName_Entire>(m_record);
}

Status Vtl15CtfR35FileClose::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mfFileName_Entire>(m_record, payload);
}

} // namespace Vtl15
