#include "Vtl15CtsR35DiskInfo.h"

#include "Vtl15CssR35msDiskInfo_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35DiskInfo::Vtl15CtsR35DiskInfo()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_DiskInfo,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Read)
{
}

Vtl15CtsR35DiskInfo::~Vtl15CtsR35DiskInfo() = default;

Vtl15ItgR35* Vtl15CtsR35DiskInfo::clone() const
{
    return new Vtl15CtsR35DiskInfo(*this);
}

bool Vtl15CtsR35DiskInfo::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtsR35DiskInfo&>(other).m_record;
}

QByteArray Vtl15CtsR35DiskInfo::answerPayload()
{
    return encodeWith<Vtl15CssR35msDiskInfo_Entire>(m_record);
}

Status Vtl15CtsR35DiskInfo::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msDiskInfo_Entire>(m_record, payload);
}

} // namespace Vtl15
