#include "Vtl15CtfR35CurrentDirectoryList.h"

#include "Vtl15CssR35mfCurrentDirectoryList_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtfR35CurrentDirectoryList::Vtl15CtfR35CurrentDirectoryList()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_FileSystem_CurrentDirectoryList,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Read)
{
}

Vtl15CtfR35CurrentDirectoryList::~Vtl15CtfR35CurrentDirectoryList() = default;

Vtl15ItgR35* Vtl15CtfR35CurrentDirectoryList::clone() const
{
    return new Vtl15CtfR35CurrentDirectoryList(*this);
}

bool Vtl15CtfR35CurrentDirectoryList::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtfR35CurrentDirectoryList&>(other).m_record;
}

QByteArray Vtl15CtfR35CurrentDirectoryList::answerPayload()
{
    return encodeWith<Vtl15CssR35mfCurrentDirectoryList_Entire>(m_record);
}

Status Vtl15CtfR35CurrentDirectoryList::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35mfCurrentDirectoryList_Entire>(m_record, payload);
}

} // namespace Vtl15
