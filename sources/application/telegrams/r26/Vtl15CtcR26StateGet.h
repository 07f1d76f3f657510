#pragma once

#include "Vtl15CmsR26AnalyzerState.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Reads the state of an R26 analyzer ("OS"): no request payload; the answer is the 22-byte
// analyzer state, or a status.
class Vtl15CtcR26StateGet final : public Vtl15ItgR26
{
public:
    Vtl15CtcR26StateGet() = default;
    ~Vtl15CtcR26StateGet() override;

    const Vtl15CmsR26AnalyzerState& analyzerState() const { return m_state; }
    void setAnalyzerState(const Vtl15CmsR26AnalyzerState& record) { m_state = record; }

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmsR26AnalyzerState m_state;
};

} // namespace Vtl15
