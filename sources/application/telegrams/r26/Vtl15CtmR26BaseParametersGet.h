#pragma once

#include "Vtl15CmmR26BaseParameters.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Asks an R26 analyzer for one block of base parameters ("Ob"): the request names frame type and
// wire, the answer is the block of that frame type (its size follows from the record's frame
// type), or a status.
class Vtl15CtmR26BaseParametersGet final : public Vtl15ItgR26
{
public:
    Vtl15CtmR26BaseParametersGet() = default;
    ~Vtl15CtmR26BaseParametersGet() override;

    const Vtl15CmmR26BaseParameters& baseParameters() const { return m_record; }
    void setBaseParameters(const Vtl15CmmR26BaseParameters& record) { m_record = record; }

    // The block and the CRC: 110, 114, 202 (frame types 2-8), 62 or 146 bytes.
    int answerSize() const override;
    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmmR26BaseParameters m_record;
};

} // namespace Vtl15
