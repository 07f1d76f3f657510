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
    return encodeWith<Vtl15CssR35mmHarmonics_Arguments>(m_record);
}

Status Vtl15CtmR35Harmonics::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mmHarmonics_Arguments>(m_record, payload);
}

QByteArray Vtl15CtmR35Harmonics::answerPayload()
{
    return encodeWith<Vtl15CssR35mmHarmonics_Results>(m_record);
}

Status Vtl15CtmR35Harmonics::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mmHarmonics_Results>(m_record, payload);
}

} // namespace Vtl15
