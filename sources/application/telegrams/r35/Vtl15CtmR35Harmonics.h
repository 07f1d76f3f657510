#pragma once

#include "Vtl15CmmR35Harmonics.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Reads the live harmonics of one wire: the record names the wire and the quantities.
class Vtl15CtmR35Harmonics final : public Vtl15ItgR35
{
public:
    Vtl15CtmR35Harmonics();
    ~Vtl15CtmR35Harmonics() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmmR35Harmonics& record() const { return m_record; }
    Vtl15CmmR35Harmonics& record() { return m_record; }
    void setRecord(const Vtl15CmmR35Harmonics& record) { m_record = record; }

private:
    Vtl15CmmR35Harmonics m_record;
};

} // namespace Vtl15
