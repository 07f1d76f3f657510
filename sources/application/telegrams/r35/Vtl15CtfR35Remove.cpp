#include "Vtl15CtfR35Remove.h"

#include "Vtl15CssR35mfFileName_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtfR35Remove::Vtl15CtfR35Remove()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_FileSystem_Remove,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtfR35Remove::~Vtl15CtfR35Remove() = default;

Vtl15ItgR35* Vtl15CtfR35Remove::clone() const
{
    return new Vtl15CtfR35Remove(*this);
}

bool Vtl15CtfR35Remove::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtfR35Remove&>(other).m_record;
}

QByteArray Vtl15CtfR35Remove::requestPayload()
{
    return encodeWith<Vtl15CssR35mfFileName_Entire>(m_record);
}

Status Vtl15CtfR35Remove::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mfFileName_Entire>(m_record, payload);
}

} // namespace Vtl15
