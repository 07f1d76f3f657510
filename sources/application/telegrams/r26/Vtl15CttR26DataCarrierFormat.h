#pragma once

#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Formats the memory card of an R26 analyzer ("FF"): no payload; the analyzer answers with
// a status.
class Vtl15CttR26DataCarrierFormat final : public Vtl15ItgR26
{
public:
    Vtl15CttR26DataCarrierFormat() = default;
    ~Vtl15CttR26DataCarrierFormat() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
