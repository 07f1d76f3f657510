#pragma once

#include "Vtl15ItgR35.h"

namespace Vtl {

// An R35 frame whose payloads are plain bytes: the simulator frames error answers, container
// answers and answers of telegrams it has no record for through it, so that header and CRC come
// from the project's own frame code.
class SimR35RawTelegram final : public Vtl15::Vtl15ItgR35
{
public:
    SimR35RawTelegram(Consts::TelegramIdentifier identifier, Consts::TelegramOperation operation);
    ~SimR35RawTelegram() override;

    Vtl15::Vtl15ItgR35* clone() const override;
    QByteArray requestPayload() override;
    Vtl15::Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    Vtl15::Status setAnswerPayload(const QByteArray& payload) override;

    const QByteArray& requestBytes() const { return m_request; }
    void setRequestBytes(const QByteArray& bytes) { m_request = bytes; }
    const QByteArray& answerBytes() const { return m_answer; }
    void setAnswerBytes(const QByteArray& bytes) { m_answer = bytes; }

    // The answer frame of identifier and operation with errorCode and an empty payload.
    static QByteArray errorAnswer(Consts::TelegramIdentifier identifier,
                                  Consts::TelegramOperation operation,
                                  Consts::TelegramErrorCode errorCode);

private:
    QByteArray m_request;
    QByteArray m_answer;
};

} // namespace Vtl
