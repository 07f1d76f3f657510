#include "Vtl15CtfR35CurrentDirectoryPrint.h"

#include "Vtl15CssR35mfCurrentDirectoryPrint_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtfR35CurrentDirectoryPrint::Vtl15CtfR35CurrentDirectoryPrint()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_FileSystem_CurrentDirectoryPrint,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Read)
{
}

Vtl15CtfR35CurrentDirectoryPrint::~Vtl15CtfR35CurrentDirectoryPrint() = default;

Vtl15ItgR35* Vtl15CtfR35CurrentDirectoryPrint::clone() const
{
    return new Vtl15CtfR35CurrentDirectoryPrint(*this);
}

bool Vtl15CtfR35CurrentDirectoryPrint::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtfR35CurrentDirectoryPrint&>(other).m_record;
}

QByteArray Vtl15CtfR35CurrentDirectoryPrint::answerPayload()
{
    return encodeWith<Vtl15CssR35mfCurrentDirectoryPrint_Entire>(m_record);
}

Status Vtl15CtfR35CurrentDirectoryPrint::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mfCurrentDirectoryPrint_Entire>(m_record, payload);
}

} // namespace Vtl15
