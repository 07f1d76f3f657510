#include "Vtl15CtsR35SimCardPin.h"

#include "Vtl15CssR35msSimCardPin_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35SimCardPin::Vtl15CtsR35SimCardPin()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_SimCardPinCode,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtsR35SimCardPin::~Vtl15CtsR35SimCardPin() = default;

Vtl15ItgR35* Vtl15CtsR35SimCardPin::clone() const
{
    return new Vtl15CtsR35SimCardPin(*this);
}

bool Vtl15CtsR35SimCardPin::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtsR35SimCardPin&>(other).m_record;
}

QByteArray Vtl15CtsR35SimCardPin::requestPayload()
{
    return encodeWith<Vtl15CssR35msSimCardPin_Entire>(m_record);
}

Status Vtl15CtsR35SimCardPin::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msSimCardPin_Entire>(m_record, payload);
}

} // namespace Vtl15
