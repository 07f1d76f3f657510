#pragma once

#include "Vtl15ItcR26MemoryAllocation.h"

namespace Vtl15 {

// Reads the memory allocation of an R26 analyzer ("OP"): no request payload; the answer is the memory allocation, or a status.
class Vtl15CtcR26MemoryAllocationGet final : public Vtl15ItcR26MemoryAllocation
{
public:
    Vtl15CtcR26MemoryAllocationGet() = default;
    ~Vtl15CtcR26MemoryAllocationGet() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
