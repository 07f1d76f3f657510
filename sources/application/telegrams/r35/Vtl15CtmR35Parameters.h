#pragma once

#include "Vtl15CmmR35Parameters.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Reads the live measurements of an R35-family analyzer: the record's parts name what is
// asked for, and the answer fills exactly those.
class Vtl15CtmR35Parameters final : public Vtl15ItgR35
{
public:
    Vtl15CtmR35Parameters();
    ~Vtl15CtmR35Parameters() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmmR35Parameters& record() const { return m_record; }
    Vtl15CmmR35Parameters& record() { return m_record; }
    void setRecord(const Vtl15CmmR35Parameters& record) { m_record = record; }

private:
    Vtl15CmmR35Parameters m_record;
};

} // namespace Vtl15
