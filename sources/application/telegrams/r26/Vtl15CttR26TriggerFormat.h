#pragma once

#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Triggers the formatting of an R26 analyzer's card ("Ff", not "FF"): no payload; the analyzer answers with
// a status.
class Vtl15CttR26TriggerFormat final : public Vtl15ItgR26
{
public:
    Vtl15CttR26TriggerFormat() = default;
    ~Vtl15CttR26TriggerFormat() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
