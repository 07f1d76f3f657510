#include "Vtl15CtsR35ApnPassword.h"

#include "Vtl15CssR35msApnPassword_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35ApnPassword::Vtl15CtsR35ApnPassword()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_ApnPassword,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtsR35ApnPassword::~Vtl15CtsR35ApnPassword() = default;

Vtl15ItgR35* Vtl15CtsR35ApnPassword::clone() const
{
    return new Vtl15CtsR35ApnPassword(*this);
}

bool Vtl15CtsR35ApnPassword::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtsR35ApnPassword&>(other).m_record;
}

QByteArray Vtl15CtsR35ApnPassword::requestPayload()
{
    return encodeWith<Vtl15CssR35msApnPassword_Entire>(m_record);
}

Status Vtl15CtsR35ApnPassword::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msApnPassword_Entire>(m_record, payload);
}

} // namespace Vtl15
