#include "Vtl15CtsR35SimCardPuk.h"

#include "Vtl15CssR35msUnlockSimCard_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35SimCardPuk::Vtl15CtsR35SimCardPuk()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_SimCardPukCode,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtsR35SimCardPuk::~Vtl15CtsR35SimCardPuk() = default;

Vtl15ItgR35* Vtl15CtsR35SimCardPuk::clone() const
{
    return new Vtl15CtsR35SimCardPuk(*this);
}

bool Vtl15CtsR35SimCardPuk::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtsR35SimCardPuk&>(other).m_record;
}

QByteArray Vtl15CtsR35SimCardPuk::requestPayload()
{
    return encodeWith<Vtl15CssR35msUnlockSimCard_Entire>(m_record);
}

Status Vtl15CtsR35SimCardPuk::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msUnlockSimCard_Entire>(m_record, payload);
}

} // namespace Vtl15
