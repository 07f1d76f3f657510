#pragma once

#include "Vtl15CmsXr9Connection.h"
#include "Vtl15ItgXr9.h"

namespace Vtl15 {

// The XR-9 command "l": connects the radio link to one analyzer by its serial number and access code; the receiver sends nothing back.
class Vtl15CtcXr9Connect final : public Vtl15ItgXr9
{
public:
    ~Vtl15CtcXr9Connect() override;

    int requestSize() const override { return 11; }
    int answerSize() const override { return 0; }
    int requestCommandSize() const override { return 1; }
    int requestPayloadSize() const override { return 10; }
    int requestCrcSize() const override { return 0; }
    int answerCommandSize() const override { return 0; }
    int answerPayloadSize() const override { return 0; }
    int answerCrcSize() const override { return 2; }
    QByteArray requestCommand() const override { return QByteArrayLiteral("l"); }
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;

    const Vtl15CmsXr9Connection& connection() const { return m_connection; }
    Vtl15CmsXr9Connection& connection() { return m_connection; }
    void setConnection(const Vtl15CmsXr9Connection& record) { m_connection = record; }

private:
    Vtl15CmsXr9Connection m_connection;
};

} // namespace Vtl15
