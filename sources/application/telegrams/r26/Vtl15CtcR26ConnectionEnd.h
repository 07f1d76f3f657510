#pragma once

#include "Vtl15CmsR26ConnectionEnd.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Ends the connection to an R26 analyzer ("ZL"): one end option byte; the analyzer answers with
// a status.
class Vtl15CtcR26ConnectionEnd final : public Vtl15ItgR26
{
public:
    Vtl15CtcR26ConnectionEnd() = default;
    ~Vtl15CtcR26ConnectionEnd() override;

    const Vtl15CmsR26ConnectionEnd& connectionEnd() const { return m_connectionEnd; }
    void setConnectionEnd(const Vtl15CmsR26ConnectionEnd& record) { m_connectionEnd = record; }

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmsR26ConnectionEnd m_connectionEnd;
};

} // namespace Vtl15
