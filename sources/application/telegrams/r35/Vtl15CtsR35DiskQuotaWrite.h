#pragma once

#include "Vtl15ItsR35DiskQuota.h"

namespace Vtl15 {

// Writes the record: it travels in the request, the other direction is empty.
class Vtl15CtsR35DiskQuotaWrite final : public Vtl15ItsR35DiskQuota
{
public:
    Vtl15CtsR35DiskQuotaWrite();
    ~Vtl15CtsR35DiskQuotaWrite() override;

    Vtl15ItgR35* clone() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
