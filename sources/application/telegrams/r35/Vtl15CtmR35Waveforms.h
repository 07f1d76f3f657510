#pragma once

#include "Vtl15CmmR35Waveforms.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Reads the live waveforms: the record names the data format, the channels and the number
// of periods.
class Vtl15CtmR35Waveforms final : public Vtl15ItgR35
{
public:
    Vtl15CtmR35Waveforms();
    ~Vtl15CtmR35Waveforms() override;

    Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation, and an equal record.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmmR35Waveforms& record() const { return m_record; }
    Vtl15CmmR35Waveforms& record() { return m_record; }
    void setRecord(const Vtl15CmmR35Waveforms& record) { m_record = record; }

private:
    Vtl15CmmR35Waveforms m_record;
};

} // namespace Vtl15
