#pragma once

#include "Vtl15ItcR26RegistrationProtection.h"

namespace Vtl15 {

// Writes the protection of an R26 analyzer ("ZZ"): the request carries the 7-byte protection; the answer is a status.
class Vtl15CtcR26RegistrationProtectionSet final : public Vtl15ItcR26RegistrationProtection
{
public:
    Vtl15CtcR26RegistrationProtectionSet() = default;
    ~Vtl15CtcR26RegistrationProtectionSet() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
