#include "Vtl15CtmR35Phasor.h"

#include "Vtl15CssR35mmPhasor_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtmR35Phasor::Vtl15CtmR35Phasor()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Measurements_Phasor,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Read)
{
}

Vtl15CtmR35Phasor::~Vtl15CtmR35Phasor() = default;

Vtl15ItgR35* Vtl15CtmR35Phasor::clone() const
{
    return new Vtl15CtmR35Phasor(*this);
}

bool Vtl15CtmR35Phasor::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtmR35Phasor&>(other).m_record;
}

QByteArray Vtl15CtmR35Phasor::answerPayload()
{
    return encodeWith<Vtl15CssR35mmPhasor_Entire>(m_record);
}

Status Vtl15CtmR35Phasor::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mmPhasor_Entire>(m_record, payload);
}

} // namespace Vtl15
