#include "Vtl15CtsR35ConnectionBegin.h"

#include "Vtl15CssR35msPin_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35ConnectionBegin::Vtl15CtsR35ConnectionBegin()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_Login,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtsR35ConnectionBegin::~Vtl15CtsR35ConnectionBegin() = default;

Vtl15ItgR35* Vtl15CtsR35ConnectionBegin::clone() const
{
    return new Vtl15CtsR35ConnectionBegin(*this);
}

bool Vtl15CtsR35ConnectionBegin::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtsR35ConnectionBegin&>(other).m_record;
}

QByteArray Vtl15CtsR35ConnectionBegin::requestPayload()
{
    return encodeWith<Vtl15CssR35msPin_Entire>(m_record);
}

Status Vtl15CtsR35ConnectionBegin::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msPin_Entire>(m_record, payload);
}

} // namespace Vtl15
