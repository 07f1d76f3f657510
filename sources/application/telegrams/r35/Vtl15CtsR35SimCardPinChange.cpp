#include "Vtl15CtsR35SimCardPinChange.h"

#include "Vtl15CssR35msSimCardPinChange_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35SimCardPinChange::Vtl15CtsR35SimCardPinChange()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_SimCardPinChange,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtsR35SimCardPinChange::~Vtl15CtsR35SimCardPinChange() = default;

Vtl15ItgR35* Vtl15CtsR35SimCardPinChange::clone() const
{
    return new Vtl15CtsR35SimCardPinChange(*this);
}

bool Vtl15CtsR35SimCardPinChange::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtsR35SimCardPinChange&>(other).m_record;
}

QByteArray Vtl15CtsR35SimCardPinChange::requestPayload()
{
    return encodeWith<Vtl15CssR35msSimCardPinChange_Entire>(m_record);
}

Status Vtl15CtsR35SimCardPinChange::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msSimCardPinChange_Entire>(m_record, payload);
}

} // namespace Vtl15
