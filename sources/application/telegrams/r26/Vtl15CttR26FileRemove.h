#pragma once

#include "Vtl15CmaR26FileRemove.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Removes a file in the current directory of an R26 analyzer's card ("FE"): the 8.3 name;
// the answer is a 16-bit value, or a status.
class Vtl15CttR26FileRemove final : public Vtl15ItgR26
{
public:
    Vtl15CttR26FileRemove() = default;
    ~Vtl15CttR26FileRemove() override;

    const Vtl15CmaR26FileRemove& fileRemove() const { return m_fileRemove; }
    void setFileRemove(const Vtl15CmaR26FileRemove& record) { m_fileRemove = record; }

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;

private:
    Vtl15CmaR26FileRemove m_fileRemove;
};

} // namespace Vtl15
