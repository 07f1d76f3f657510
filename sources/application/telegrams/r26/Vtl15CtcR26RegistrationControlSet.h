#pragma once

#include "Vtl15CmsR26RegistrationEnable.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Starts or stops the recording of an R26 analyzer, or changes its point ("ZW"): the request
// carries point and action in 2 bytes; the answer is a status.
class Vtl15CtcR26RegistrationControlSet final : public Vtl15ItgR26
{
public:
    Vtl15CtcR26RegistrationControlSet() = default;
    ~Vtl15CtcR26RegistrationControlSet() override;

    const Vtl15CmsR26RegistrationEnable& registrationEnable() const { return m_record; }
    void setRegistrationEnable(const Vtl15CmsR26RegistrationEnable& record) { m_record = record; }

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmsR26RegistrationEnable m_record;
};

} // namespace Vtl15
