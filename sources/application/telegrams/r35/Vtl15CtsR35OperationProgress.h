#pragma once

#include "Vtl15CmsR35OperationProgress.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Asks how far a long operation (the card format) has come: the request names the
// operation, the answer repeats it with the progress in percent.
class Vtl15CtsR35OperationProgress final : public Vtl15ItgR35
{
public:
    Vtl15CtsR35OperationProgress();
    ~Vtl15CtsR35OperationProgress() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmsR35OperationProgress& record() const { return m_record; }
    Vtl15CmsR35OperationProgress& record() { return m_record; }
    void setRecord(const Vtl15CmsR35OperationProgress& record) { m_record = record; }

private:
    Vtl15CmsR35OperationProgress m_record;
};

} // namespace Vtl15
