#include "Vtl15CtsR35ConnectionEnd.h"

#include "Vtl15CssR35msConnectionEnd_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35ConnectionEnd::Vtl15CtsR35ConnectionEnd()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_Logout,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtsR35ConnectionEnd::~Vtl15CtsR35ConnectionEnd() = default;

Vtl15ItgR35* Vtl15CtsR35ConnectionEnd::clone() const
{
    return new Vtl15CtsR35ConnectionEnd(*this);
}

bool Vtl15CtsR35ConnectionEnd::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtsR35ConnectionEnd&>(other).m_record;
}

QByteArray Vtl15CtsR35ConnectionEnd::requestPayload()
{
    return encodeWith<Vtl15CssR35msConnectionEnd_Entire>(m_record);
}

Status Vtl15CtsR35ConnectionEnd::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msConnectionEnd_Entire>(m_record, payload);
}

} // namespace Vtl15
