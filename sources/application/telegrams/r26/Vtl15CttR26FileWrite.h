#pragma once

#include "Vtl15CmaR26FileWrite.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Writes one block of a file on an R26 analyzer's card ("FW"): name, window and a 4096-byte
// data block; the analyzer answers with a status.
class Vtl15CttR26FileWrite final : public Vtl15ItgR26
{
public:
    Vtl15CttR26FileWrite() = default;
    ~Vtl15CttR26FileWrite() override;

    const Vtl15CmaR26FileWrite& fileWrite() const { return m_fileWrite; }
    void setFileWrite(const Vtl15CmaR26FileWrite& record) { m_fileWrite = record; }

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmaR26FileWrite m_fileWrite;
};

} // namespace Vtl15
