#include "Vtl15CtsR35RegistrationControl.h"

#include "Vtl15CssR35msRegistrationControl_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35RegistrationControl::Vtl15CtsR35RegistrationControl()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_RegistrationControl,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtsR35RegistrationControl::~Vtl15CtsR35RegistrationControl() = default;

Vtl15ItgR35* Vtl15CtsR35RegistrationControl::clone() const
{
    return new Vtl15CtsR35RegistrationControl(*this);
}

bool Vtl15CtsR35RegistrationControl::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtsR35RegistrationControl&>(other).m_record;
}

QByteArray Vtl15CtsR35RegistrationControl::requestPayload()
{
    return encodeWith<Vtl15CssR35msRegistrationControl_Entire>(m_record);
}

Status Vtl15CtsR35RegistrationControl::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msRegistrationControl_Entire>(m_record, payload);
}

} // namespace Vtl15
