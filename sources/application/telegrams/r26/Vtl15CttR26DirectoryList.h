#pragma once

#include "Vtl15CmaR26DirectoryList.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Lists the current directory of an R26 analyzer's card ("FD"): no request payload; the answer
// announces its own length (an entry count, then 19 bytes per entry), or is a status.
class Vtl15CttR26DirectoryList final : public Vtl15ItgR26
{
public:
    // The count field and the CRC, which a directory-list answer holds besides its entries.
    static constexpr int kFixedAnswerBytes = 4;

    Vtl15CttR26DirectoryList() = default;
    ~Vtl15CttR26DirectoryList() override;

    const Vtl15CmaR26DirectoryList& directoryList() const { return m_directoryList; }
    void setDirectoryList(const Vtl15CmaR26DirectoryList& record) { m_directoryList = record; }

    QByteArray commandCode() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
    // 0 while fewer than the two count bytes have arrived, then 19 x count + 4.
    int variableAnswerSize(const QByteArray& received) const override;

private:
    Vtl15CmaR26DirectoryList m_directoryList;
};

} // namespace Vtl15
