#include "Vtl15CtmR35TimePlot.h"

#include "Vtl15CssR35mmTimePlot_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtmR35TimePlot::Vtl15CtmR35TimePlot()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Measurements_TimePlot,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Read)
{
}

Vtl15CtmR35TimePlot::~Vtl15CtmR35TimePlot() = default;

Vtl15ItgR35* Vtl15CtmR35TimePlot::clone() const
{
    return new Vtl15CtmR35TimePlot(*this);
}

bool Vtl15CtmR35TimePlot::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtmR35TimePlot&>(other).m_record;
}

QByteArray Vtl15CtmR35TimePlot::answerPayload()
{
    return encodeWith<Vtl15CssR35mmTimePlot_Entire>(m_record);
}

Status Vtl15CtmR35TimePlot::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mmTimePlot_Entire>(m_record, payload);
}

} // namespace Vtl15
