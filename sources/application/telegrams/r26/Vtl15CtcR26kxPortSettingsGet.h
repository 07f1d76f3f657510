#pragma once

#include "Vtl15ItcR26kxPortSettings.h"

namespace Vtl15 {

// Reads the serial-port settings of an R26kx analyzer ("OU"): no request payload; the answer is the
// 7-byte port-settings payload, or a status.
class Vtl15CtcR26kxPortSettingsGet final : public Vtl15ItcR26kxPortSettings
{
public:
    Vtl15CtcR26kxPortSettingsGet() = default;
    ~Vtl15CtcR26kxPortSettingsGet() override;

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
