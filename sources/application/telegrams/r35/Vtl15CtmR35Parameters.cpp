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
    QByteArray bytes;
    const Status status = Vtl15CssR35mmParameters_Arguments(&m_record).serialize(bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtmR35Parameters::setRequestPayload(const QByteArray& payload)
{
    return setStatus(Vtl15CssR35mmParameters_Arguments(&m_record).deserialize(payload));
}

QByteArray Vtl15CtmR35Parameters::answerPayload()
{
    QByteArray bytes;
    const Status status = Vtl15CssR35mmParameters_Results(&m_record).serialize(bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtmR35Parameters::setAnswerPayload(const QByteArray& payload)
{
    return setStatus(Vtl15CssR35mmParameters_Results(&m_record).deserialize(payload));
}

} // namespace Vtl15
