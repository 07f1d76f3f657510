#include "Vtl15CtoR35Transport.h"

#include "Vtl15CssR35moTelegramList_Answer.h"
#include "Vtl15CssR35moTelegramList_Request.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtoR35Transport::Vtl15CtoR35Transport()
    : Vtl15ItgR35(Consts::TelegramIdentifier_Other_Transport, Consts::TelegramOperation_Write)
{
}

Vtl15CtoR35Transport::~Vtl15CtoR35Transport() = default;

Vtl15ItgR35* Vtl15CtoR35Transport::clone() const
{
    return new Vtl15CtoR35Transport(*this);
}

bool Vtl15CtoR35Transport::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_list == static_cast<const Vtl15CtoR35Transport&>(other).m_list;
}

QByteArray Vtl15CtoR35Transport::requestPayload()
{
    return encodeWith<Vtl15CssR35moTelegramList_Request>(m_list);
}

Status Vtl15CtoR35Transport::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35moTelegramList_Request>(m_list, payload);
}

QByteArray Vtl15CtoR35Transport::answerPayload()
{
    return encodeWith<Vtl15CssR35moTelegramList_Answer>(m_list);
}

Status Vtl15CtoR35Transport::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35moTelegramList_Answer>(m_list, payload);
}

} // namespace Vtl15
