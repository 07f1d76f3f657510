#pragma once

#include "Vtl15ItcR26MemoryAllocation.h"

namespace Vtl15 {

// Writes the memory allocation of an R26 analyzer ("ZP"): the request carries the memory allocation; the answer is a status.
class Vtl15CtcR26MemoryAllocationSet final : public Vtl15ItcR26MemoryAllocation
{
public:
    Vtl15CtcR26MemoryAllocationSet() = default;
    ~Vtl15CtcR26MemoryAllocationSet() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
