#include "Vtl15CtmR35Parameters.h"

#include "Vtl15CssR35mmParameters_Arguments.h"
#include "Vtl15CssR35mmParameters_Results.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtmR35Parameters::Vtl15CtmR35Parameters()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Measurements_AggregatePhase,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Read)
{
}

Vtl15CtmR35Parameters::~Vtl15CtmR35Parameters() = default;

Vtl15ItgR35* Vtl15CtmR35Parameters::clone() const
{
    return new Vtl15CtmR35Parameters(*this);
}

bool Vtl15CtmR35Parameters::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtmR35Parameters&>(other).m_record;
}

QByteArray Vtl15CtmR35Parameters::requestPayload()
{
    return encodeWith<Vtl15CssR35mmParameters_Arguments>(m_record);
}

Status Vtl15CtmR35Parameters::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mmParameters_Arguments>(m_record, payload);
}

QByteArray Vtl15CtmR35Parameters::answerPayload()
{
    return encodeWith<Vtl15CssR35mmParameters_Results>(m_record);
}

Status Vtl15CtmR35Parameters::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mmParameters_Results>(m_record, payload);
}

} // namespace Vtl15
