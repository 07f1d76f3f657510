#pragma once

#include "Vtl15CmsR26OperationProgress.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Asks an R26 analyzer how far a long operation (the card format) has come ("OR"): the request
// names the operation in one byte, the answer gives operation and progress, or a status.
class Vtl15CtgR26OperationProgress final : public Vtl15ItgR26
{
public:
    // Card format at 100 %.
    Vtl15CtgR26OperationProgress() = default;
    ~Vtl15CtgR26OperationProgress() override;

    Vtl15CmsR26OperationProgress operationProgress() const { return m_progress; }
    void setOperationProgress(const Vtl15CmsR26OperationProgress& record) { m_progress = record; }

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    // A progress above 100 keeps the previous one (with the record's warning); the status stays
    // Status_Ok, the answer itself being well formed.
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmsR26OperationProgress m_progress;
};

} // namespace Vtl15
