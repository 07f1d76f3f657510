#pragma once

#include "Vtl15ItcR26Time.h"

namespace Vtl15 {

// Reads the clock of an R26 analyzer ("OT"): no request payload; the answer is the date and time in 7 bytes, or a status.
class Vtl15CtcR26TimeGet final : public Vtl15ItcR26Time
{
public:
    Vtl15CtcR26TimeGet() = default;
    ~Vtl15CtcR26TimeGet() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
