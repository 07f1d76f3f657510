#pragma once

#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Waits for the status answer an R26 analyzer sends by itself when a long operation ends: nothing
// is sent, the answer is the 3-byte status answer; the caller reads the operation status.
class Vtl15CtgR26StatusAnswer final : public Vtl15ItgR26
{
public:
    Vtl15CtgR26StatusAnswer() = default;
    ~Vtl15CtgR26StatusAnswer() override;

    // Nothing is sent: an empty request, no code and no CRC.
    QByteArray request() override;
    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
