#include "Vtl15CtsR35DiskQuotaRead.h"

namespace Vtl15 {

Vtl15CtsR35DiskQuotaRead::Vtl15CtsR35DiskQuotaRead()
    : Vtl15ItsR35DiskQuota(Consts::TelegramOperation_Read)
{
}

Vtl15CtsR35DiskQuotaRead::~Vtl15CtsR35DiskQuotaRead() = default;

Vtl15ItgR35* Vtl15CtsR35DiskQuotaRead::clone() const
{
    return new Vtl15CtsR35DiskQuotaRead(*this);
}

QByteArray Vtl15CtsR35DiskQuotaRead::answerPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35DiskQuotaRead::setAnswerPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
