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
    QByteArray bytes;
    const Status status = Vtl15CssR35msDiskQuota_Entire(&m_record).serialize(bytes);
    return payloadResult(status, bytes);
}

Status Vtl15ItsR35DiskQuota::decodeRecord(const QByteArray& payload)
{
    return setStatus(Vtl15CssR35msDiskQuota_Entire(&m_record).deserialize(payload));
}

} // namespace Vtl15
