#include "Vtl15CtmR35Waveforms.h"

#include "Vtl15CssR35mmWaveforms_Arguments.h"
#include "Vtl15CssR35mmWaveforms_Results.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtmR35Waveforms::Vtl15CtmR35Waveforms()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Measurements_Waveforms,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Read)
{
}

Vtl15CtmR35Waveforms::~Vtl15CtmR35Waveforms() = default;

Vtl15ItgR35* Vtl15CtmR35Waveforms::clone() const
{
    return new Vtl15CtmR35Waveforms(*this);
}

bool Vtl15CtmR35Waveforms::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtmR35Waveforms&>(other).m_record;
}

QByteArray Vtl15CtmR35Waveforms::requestPayload()
{
    return encodeWith<Vtl15CssR35mmWaveforms_Arguments>(m_record);
}

Status Vtl15CtmR35Waveforms::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mmWaveforms_Arguments>(m_record, payload);
}

QByteArray Vtl15CtmR35Waveforms::answerPayload()
{
    return encodeWith<Vtl15CssR35mmWaveforms_Results>(m_record);
}

Status Vtl15CtmR35Waveforms::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mmWaveforms_Results>(m_record, payload);
}

} // namespace Vtl15
