#pragma once

#include "Vtl15CmaR26FileRead.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Reads one block of a file on an R26 analyzer's card ("FR"): name and window; the answer
// announces its own length (a 32-bit count, then the data), or is a status.
class Vtl15CttR26FileRead final : public Vtl15ItgR26
{
public:
    // The length field and the CRC, which a file-read answer holds besides its data.
    static constexpr int kFixedAnswerBytes = 6;

    Vtl15CttR26FileRead() = default;
    ~Vtl15CttR26FileRead() override;

    const Vtl15CmaR26FileRead& fileRead() const { return m_fileRead; }
    void setFileRead(const Vtl15CmaR26FileRead& record) { m_fileRead = record; }

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
    // 0 while fewer than the four length bytes have arrived, then length + 6.
    int variableAnswerSize(const QByteArray& received) const override;

private:
    Vtl15CmaR26FileRead m_fileRead;
};

} // namespace Vtl15
