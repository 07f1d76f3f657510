#pragma once

#include "Vtl15CmaR26DirectoryChange.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Changes or reports the current directory of an R26 analyzer's card ("FC"): an 8-byte command;
// the answer to Command_CurrentDirectory is the path with its length byte, any other answer a
// status.
class Vtl15CttR26CurrentDirectoryChange final : public Vtl15ItgR26
{
public:
    // The length byte and the CRC, which a path answer holds besides the path.
    static constexpr int kFixedAnswerBytes = 3;

    Vtl15CttR26CurrentDirectoryChange() = default;
    ~Vtl15CttR26CurrentDirectoryChange() override;

    const Vtl15CmaR26DirectoryChange& directoryChange() const { return m_directoryChange; }
    void setDirectoryChange(const Vtl15CmaR26DirectoryChange& record)
    {
        m_directoryChange = record;
    }

    QByteArray commandCode() const override;
    // The root's path answer is three bytes (L = 0 and the CRC), as long as a status answer; its
    // first byte is no operation status, so it is taken as the path. Everything else as in the
    // base.
    Status setAnswer(const QByteArray& frame) override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
    // For Command_CurrentDirectory 0 until the length byte has arrived, then length + 3; for
    // the other commands 3, the status answer.
    int variableAnswerSize(const QByteArray& received) const override;

private:
    Vtl15CmaR26DirectoryChange m_directoryChange;
};

} // namespace Vtl15
