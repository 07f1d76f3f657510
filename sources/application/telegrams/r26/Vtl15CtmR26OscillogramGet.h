#pragma once

#include "Vtl15CmmR26OscillogramValues.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Asks an R26 analyzer for a short stretch of waveform samples ("Oo"); the answer's size follows
// from the encoding, channels and periods asked.
class Vtl15CtmR26OscillogramGet final : public Vtl15ItgR26
{
public:
    Vtl15CtmR26OscillogramGet() = default;
    ~Vtl15CtmR26OscillogramGet() override;

    const Vtl15CmmR26OscillogramValues& oscillogram() const { return m_record; }
    void setOscillogram(const Vtl15CmmR26OscillogramValues& record) { m_record = record; }

    // 8 + channels x samples x bytes per sample + 2; 0 for a frame type outside 0-2.
    int answerSize() const override;
    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmmR26OscillogramValues m_record;
};

} // namespace Vtl15
