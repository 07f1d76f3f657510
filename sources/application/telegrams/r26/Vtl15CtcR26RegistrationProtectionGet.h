#pragma once

#include "Vtl15ItcR26RegistrationProtection.h"

namespace Vtl15 {

// Reads the protection of an R26 analyzer ("OZ"): no request payload; the answer is the 7-byte protection, or a status.
class Vtl15CtcR26RegistrationProtectionGet final : public Vtl15ItcR26RegistrationProtection
{
public:
    Vtl15CtcR26RegistrationProtectionGet() = default;
    ~Vtl15CtcR26RegistrationProtectionGet() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
