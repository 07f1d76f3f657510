#include "Vtl15CtfR35Create.h"

#include "Vtl15CssR35mfFileName_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtfR35Create::Vtl15CtfR35Create()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_FileSystem_Create,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtfR35Create::~Vtl15CtfR35Create() = default;

Vtl15ItgR35* Vtl15CtfR35Create::clone() const
{
    return new Vtl15CtfR35Create(*this);
}

bool Vtl15CtfR35Create::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtfR35Create&>(other).m_record;
}

QByteArray Vtl15CtfR35Create::requestPayload()
{
    return encodeWith<Vtl15CssR35mfFileName_Entire>(m_record);
}

Status Vtl15CtfR35Create::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mfFileName_Entire>(m_record, payload);
}

} // namespace Vtl15
