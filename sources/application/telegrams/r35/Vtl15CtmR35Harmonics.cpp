#include "Vtl15CtmR35Harmonics.h"

#include "Vtl15CssR35mmHarmonics_Arguments.h"
#include "Vtl15CssR35mmHarmonics_Results.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtmR35Harmonics::Vtl15CtmR35Harmonics()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Measurements_Harmonics,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Read)
{
}

Vtl15CtmR35Harmonics::~Vtl15CtmR35Harmonics() = default;

Vtl15ItgR35* Vtl15CtmR35Harmonics::clone() const
{
    return new Vtl15CtmR35Harmonics(*this);
}

bool Vtl15CtmR35Harmonics::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtmR35Harmonics&>(other).m_record;
}

QByteArray Vtl15CtmR35Harmonics::requestPayload()
{
    QByteArray bytes;
    const Status status = Vtl15CssR35mmHarmonics_Arguments(&m_record).serialize(bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtmR35Harmonics::setRequestPayload(const QByteArray& payload)
{
    return setStatus(Vtl15CssR35mmHarmonics_Arguments(&m_record).deserialize(payload));
}

QByteArray Vtl15CtmR35Harmonics::answerPayload()
{
    QByteArray bytes;
    const Status status = Vtl15CssR35mmHarmonics_Results(&m_record).serialize(bytes);
    return payloadResult(status, bytes);
}

Status Vtl15CtmR35Harmonics::setAnswerPayload(const QByteArray& payload)
{
    return setStatus(Vtl15CssR35mmHarmonics_Results(&m_record).deserialize(payload));
}

} // namespace Vtl15
