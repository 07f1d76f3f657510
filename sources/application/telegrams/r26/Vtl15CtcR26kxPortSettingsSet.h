#pragma once

#include "Vtl15ItcR26kxPortSettings.h"

namespace Vtl15 {

// Writes the serial-port settings of an R26kx analyzer ("ZU"): the request carries the 7-byte
// port-settings payload, the answer is a status. The analyzer changes its line about 50 ms later.
class Vtl15CtcR26kxPortSettingsSet final : public Vtl15ItcR26kxPortSettings
{
public:
    Vtl15CtcR26kxPortSettingsSet() = default;
    ~Vtl15CtcR26kxPortSettingsSet() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
