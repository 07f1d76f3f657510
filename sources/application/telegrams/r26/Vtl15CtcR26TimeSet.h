#pragma once

#include "Vtl15ItcR26Time.h"

namespace Vtl15 {

// Sets the clock of an R26 analyzer ("ZT"): the request carries the date and time in 7 bytes; the answer is a status.
class Vtl15CtcR26TimeSet final : public Vtl15ItcR26Time
{
public:
    Vtl15CtcR26TimeSet() = default;
    ~Vtl15CtcR26TimeSet() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
