#include "Vtl15CtsR35KeyboardCode.h"

#include "Vtl15CssR35msPin_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35KeyboardCode::Vtl15CtsR35KeyboardCode()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_KeyboardCode,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtsR35KeyboardCode::~Vtl15CtsR35KeyboardCode() = default;

Vtl15ItgR35* Vtl15CtsR35KeyboardCode::clone() const
{
    return new Vtl15CtsR35KeyboardCode(*this);
}

bool Vtl15CtsR35KeyboardCode::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtsR35KeyboardCode&>(other).m_record;
}

QByteArray Vtl15CtsR35KeyboardCode::requestPayload()
{
    return encodeWith<Vtl15CssR35msPin_Entire>(m_record);
}

Status Vtl15CtsR35KeyboardCode::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msPin_Entire>(m_record, payload);
}

} // namespace Vtl15
