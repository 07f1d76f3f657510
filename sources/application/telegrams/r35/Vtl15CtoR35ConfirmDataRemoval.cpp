#include "Vtl15CtoR35ConfirmDataRemoval.h"

#include "Vtl15CssR35moDataRemoval_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtoR35ConfirmDataRemoval::Vtl15CtoR35ConfirmDataRemoval()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Other_ConfirmDataRemoval,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtoR35ConfirmDataRemoval::~Vtl15CtoR35ConfirmDataRemoval() = default;

Vtl15ItgR35* Vtl15CtoR35ConfirmDataRemoval::clone() const
{
    return new Vtl15CtoR35ConfirmDataRemoval(*this);
}

bool Vtl15CtoR35ConfirmDataRemoval::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtoR35ConfirmDataRemoval&>(other).m_record;
}

QByteArray Vtl15CtoR35ConfirmDataRemoval::requestPayload()
{
    return encodeWith<Vtl15CssR35moDataRemoval_Entire>(m_record);
}

Status Vtl15CtoR35ConfirmDataRemoval::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35moDataRemoval_Entire>(m_record, payload);
}

} // namespace Vtl15
