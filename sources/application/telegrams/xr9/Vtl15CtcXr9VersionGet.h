/*
 * Describes an exchange that carries a CRC both ways. The base appends the CRC to the request, and
 * verifies and strips it from the answer, so the payload methods see the version block alone.
 */
#pragma once

#include "Vtl15CmsXr9Version.h"
#include "Vtl15ItgXr9.h"

namespace Vtl15 {

// The XR-9 command "V": asks for the receiver's version block (16 bytes and a CRC).
class Vtl15CtcXr9VersionGet final : public Vtl15ItgXr9
{
public:
    ~Vtl15CtcXr9VersionGet() override;

    // One command byte and two CRC bytes; the request has no payload, so its CRC covers just the
    // letter.
    int requestSize() const override { return 3; }
    // 16 payload bytes and 2 CRC bytes; the three answer section sizes below must add up to this.
    int answerSize() const override { return 18; }
    int requestCommandSize() const override { return 1; }
    int requestPayloadSize() const override { return 0; }
    int requestCrcSize() const override { return 2; }
    int answerCommandSize() const override { return 0; }
    int answerPayloadSize() const override { return 16; }
    int answerCrcSize() const override { return 2; }
    QByteArray requestCommand() const override { return QByteArrayLiteral("V"); }
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmsXr9Version& version() const { return m_version; }
    Vtl15CmsXr9Version& version() { return m_version; }
    void setVersion(const Vtl15CmsXr9Version& record) { m_version = record; }

private:
    Vtl15CmsXr9Version m_version;
};

} // namespace Vtl15
