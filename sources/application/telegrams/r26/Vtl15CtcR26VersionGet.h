#pragma once

#include "Vtl15CmsR26Version.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Reads the identity of an R26 analyzer ("OV"): no request payload; the answer is the 21-byte
// version (meter name, firmware and hardware versions, serial number), or a status.
class Vtl15CtcR26VersionGet final : public Vtl15ItgR26
{
public:
    Vtl15CtcR26VersionGet() = default;
    ~Vtl15CtcR26VersionGet() override;

    const Vtl15CmsR26Version& version() const { return m_version; }
    void setVersion(const Vtl15CmsR26Version& record) { m_version = record; }

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmsR26Version m_version;
};

} // namespace Vtl15
