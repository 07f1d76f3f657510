#pragma once

#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Asks an R26 analyzer to begin a firmware update ("ZF"): no payload; the analyzer answers with
// a status.
class Vtl15CtcR26FirmwareUpdateStart final : public Vtl15ItgR26
{
public:
    Vtl15CtcR26FirmwareUpdateStart() = default;
    ~Vtl15CtcR26FirmwareUpdateStart() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
