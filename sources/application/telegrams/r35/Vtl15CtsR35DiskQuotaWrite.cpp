#include "Vtl15CtsR35DiskQuotaWrite.h"

namespace Vtl15 {

Vtl15CtsR35DiskQuotaWrite::Vtl15CtsR35DiskQuotaWrite()
    : Vtl15ItsR35DiskQuota(Consts::TelegramOperation_Write)
{
}

Vtl15CtsR35DiskQuotaWrite::~Vtl15CtsR35DiskQuotaWrite() = default;

Vtl15ItgR35* Vtl15CtsR35DiskQuotaWrite::clone() const
{
    return new Vtl15CtsR35DiskQuotaWrite(*this);
}

QByteArray Vtl15CtsR35DiskQuotaWrite::requestPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35DiskQuotaWrite::setRequestPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
