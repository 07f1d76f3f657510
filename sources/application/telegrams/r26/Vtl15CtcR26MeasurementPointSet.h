#pragma once

#include "Vtl15ItcR26MeasurementPoint.h"

namespace Vtl15 {

// Writes the configuration of one measurement point of an R26 analyzer ("ZK"): the request
// carries the 988-byte numbered point configuration, the answer is a status.
class Vtl15CtcR26MeasurementPointSet final : public Vtl15ItcR26MeasurementPoint
{
public:
    Vtl15CtcR26MeasurementPointSet() = default;
    ~Vtl15CtcR26MeasurementPointSet() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
