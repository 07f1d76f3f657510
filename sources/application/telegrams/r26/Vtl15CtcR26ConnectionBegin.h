#pragma once

#include "Vtl15CmsR26Pin.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Opens a connection to an R26 analyzer with its access code ("ZA"): the code as three
// decimal digits; the analyzer answers with a status.
class Vtl15CtcR26ConnectionBegin final : public Vtl15ItgR26
{
public:
    Vtl15CtcR26ConnectionBegin() = default;
    ~Vtl15CtcR26ConnectionBegin() override;

    const Vtl15CmsR26Pin& pin() const { return m_pin; }
    void setPin(const Vtl15CmsR26Pin& record) { m_pin = record; }

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmsR26Pin m_pin;
};

} // namespace Vtl15
