#pragma once

#include "Vtl15ItcR26MeasurementPoint.h"

namespace Vtl15 {

// Reads the configuration of one measurement point of an R26 analyzer ("OK"): the request carries
// the point number of the held record, the answer the 988-byte numbered point configuration.
class Vtl15CtcR26MeasurementPointGet final : public Vtl15ItcR26MeasurementPoint
{
public:
    Vtl15CtcR26MeasurementPointGet() = default;
    // A telegram asking for the point.
    explicit Vtl15CtcR26MeasurementPointGet(const Vtl15CmgMeasurementPointNumber& point);
    ~Vtl15CtcR26MeasurementPointGet() override;

    QByteArray commandCode() const override;
    // Only the point number.
    QByteArray requestPayload() override;
    // Reads the point number into the held record (answering side).
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    // The whole numbered configuration; the record changes only when it decodes.
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
