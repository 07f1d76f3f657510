#pragma once

#include "Vtl15ItcR26ClampsOrientation.h"

namespace Vtl15 {

// Reads the clamps orientation of an R26 analyzer ("OI"): no request payload; the answer is the clamps orientation, or a status.
class Vtl15CtcR26ClampsOrientationGet final : public Vtl15ItcR26ClampsOrientation
{
public:
    Vtl15CtcR26ClampsOrientationGet() = default;
    ~Vtl15CtcR26ClampsOrientationGet() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
