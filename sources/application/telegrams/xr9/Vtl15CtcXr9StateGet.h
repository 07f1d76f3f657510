/*
 * Describes an exchange of one byte each way, with no CRC in either direction. The base's length
 * test applies unchanged: an answer is complete at exactly one byte, and that byte is passed whole
 * to setAnswerPayload, which decodes it into the record behind state().
 */
#pragma once

#include "Vtl15CmsXr9State.h"
#include "Vtl15ItgXr9.h"

namespace Vtl15 {

// The XR-9 command "s": asks for the radio link state (one letter).
class Vtl15CtcXr9StateGet final : public Vtl15ItgXr9
{
public:
    ~Vtl15CtcXr9StateGet() override;

    int requestSize() const override { return 1; }
    int answerSize() const override { return 1; }
    int requestCommandSize() const override { return 1; }
    int requestPayloadSize() const override { return 0; }
    int requestCrcSize() const override { return 0; }
    int answerCommandSize() const override { return 0; }
    // Has to agree with answerSize: 0 command + 1 payload + 0 CRC = 1.
    int answerPayloadSize() const override { return 1; }
    int answerCrcSize() const override { return 0; }
    QByteArray requestCommand() const override { return QByteArrayLiteral("s"); }
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmsXr9State& state() const { return m_state; }
    Vtl15CmsXr9State& state() { return m_state; }
    void setState(const Vtl15CmsXr9State& record) { m_state = record; }

private:
    Vtl15CmsXr9State m_state;
};

} // namespace Vtl15
