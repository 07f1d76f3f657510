#pragma once

#include "Vtl15CmaR26LogUpdate.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Updates the log of an R26 analyzer ("FP"): one status flag per measurement point; only the
// bare status answer completes the exchange, so the answer has no payload of its own.
class Vtl15CttR26FileLogUpdate final : public Vtl15ItgR26
{
public:
    Vtl15CttR26FileLogUpdate() = default;
    ~Vtl15CttR26FileLogUpdate() override;

    const Vtl15CmaR26LogUpdate& logUpdate() const { return m_logUpdate; }
    void setLogUpdate(const Vtl15CmaR26LogUpdate& record) { m_logUpdate = record; }

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmaR26LogUpdate m_logUpdate;
};

} // namespace Vtl15
