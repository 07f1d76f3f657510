#pragma once

#include "Vtl15CmmR26Phasor.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Reads the live phasor (60 bytes); the request is empty.
class Vtl15CtmR35Phasor final : public Vtl15ItgR35
{
public:
    Vtl15CtmR35Phasor();
    ~Vtl15CtmR35Phasor() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmmR26Phasor& record() const { return m_record; }
    Vtl15CmmR26Phasor& record() { return m_record; }
    void setRecord(const Vtl15CmmR26Phasor& record) { m_record = record; }

private:
    Vtl15CmmR26Phasor m_record;
};

} // namespace Vtl15
