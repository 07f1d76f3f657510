#pragma once

#include "Vtl15ItcR26ClampsOrientation.h"

namespace Vtl15 {

// Writes the clamps orientation of an R26 analyzer ("ZI"): the request carries the clamps orientation; the answer is a status.
class Vtl15CtcR26ClampsOrientationSet final : public Vtl15ItcR26ClampsOrientation
{
public:
    Vtl15CtcR26ClampsOrientationSet() = default;
    ~Vtl15CtcR26ClampsOrientationSet() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
