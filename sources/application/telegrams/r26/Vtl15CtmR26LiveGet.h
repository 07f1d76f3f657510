#pragma once

#include "Vtl15CmmR26LiveModeHarmonicsPhase.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Asks an R26 analyzer for live values ("Od"): frame 0 the phase values of a wire set, frame 1
// the harmonics of one wire; the answer's size follows from the record's request fields.
class Vtl15CtmR26LiveGet final : public Vtl15ItgR26
{
public:
    Vtl15CtmR26LiveGet() = default;
    ~Vtl15CtmR26LiveGet() override;

    const Vtl15CmmR26LiveModeHarmonicsPhase& liveValues() const { return m_record; }
    void setLiveValues(const Vtl15CmmR26LiveModeHarmonicsPhase& record) { m_record = record; }

    // Frame 0: 96 + 104 per wire + 2; frame 1: 104 + 200 per quantity + 2; 0 for another frame.
    int answerSize() const override;
    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    // The record while the operation status is Ok, else the status byte.
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmmR26LiveModeHarmonicsPhase m_record;
};

} // namespace Vtl15
