#pragma once

#include "Vtl15ItsR35DiskQuota.h"

namespace Vtl15 {

// Reads the record: it travels in the answer, the other direction is empty.
class Vtl15CtsR35DiskQuotaRead final : public Vtl15ItsR35DiskQuota
{
public:
    Vtl15CtsR35DiskQuotaRead();
    ~Vtl15CtsR35DiskQuotaRead() override;

    Vtl15ItgR35* clone() const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
