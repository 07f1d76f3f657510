#include "Vtl15ItsR35DiskQuota.h"

#include "Vtl15CssR35msDiskQuota_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15ItsR35DiskQuota::Vtl15ItsR35DiskQuota(Consts::TelegramOperation operation)
    : Vtl15ItgR35(Consts::TelegramIdentifier_Settings_DiskQuota, operation)
{
}

Vtl15ItsR35DiskQuota::~Vtl15ItsR35DiskQuota() = default;

bool Vtl15ItsR35DiskQuota::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15ItsR35DiskQuota&>(other).m_record;
}

QByteArray Vtl15ItsR35DiskQuota::encodeRecord()
{
    return encodeWith<Vtl15CssR35msDiskQuota_Entire>(m_record);
}

Status Vtl15ItsR35DiskQuota::decodeRecord(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msDiskQuota_Entire>(m_record, payload);
}

} // namespace Vtl15
