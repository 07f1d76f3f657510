#include "AutomaticAccessoriesInfo.h"

#include "AutomaticAccessoriesInfoParser.h"

#include <typeinfo>

namespace Vtl {

AutomaticAccessoriesInfo::AutomaticAccessoriesInfo()
    : Vtl15::Vtl15ItgR35(
        Vtl15::Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_AutomaticAccessoriesInfo,
        Vtl15::Vtl15CmtR35ProtocolConsts::TelegramOperation_Read)
{
}

AutomaticAccessoriesInfo::~AutomaticAccessoriesInfo() = default;

Vtl15::Vtl15ItgR35* AutomaticAccessoriesInfo::clone() const
{
    return new AutomaticAccessoriesInfo(*this);
}

bool AutomaticAccessoriesInfo::isEqual(const Vtl15::Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15::Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const AutomaticAccessoriesInfo&>(other).m_record;
}

QByteArray AutomaticAccessoriesInfo::answerPayload()
{
    return encodeWith<AutomaticAccessoriesInfoParser>(m_record);
}

Vtl15::Status AutomaticAccessoriesInfo::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<AutomaticAccessoriesInfoParser>(m_record, payload);
}

} // namespace Vtl
