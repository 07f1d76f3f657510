/*
 * Keeps a request payload and an answer payload as the raw bytes given, without parsing them, so
 * the setters report Status_Ok for any content, empty included.
 */
#include "SimR35RawTelegram.h"

namespace Vtl {

using namespace Vtl15;

SimR35RawTelegram::SimR35RawTelegram(Consts::TelegramIdentifier identifier,
                                     Consts::TelegramOperation operation)
    : Vtl15ItgR35(identifier, operation)
{
}

SimR35RawTelegram::~SimR35RawTelegram() = default;

Vtl15ItgR35* SimR35RawTelegram::clone() const
{
    // The copy takes both payloads along and is a bare new object, which the caller has to delete.
    return new SimR35RawTelegram(*this);
}

QByteArray SimR35RawTelegram::requestPayload()
{
    return payloadResult(Status_Ok, m_request);
}

Status SimR35RawTelegram::setRequestPayload(const QByteArray& payload)
{
    m_request = payload;
    return setStatus(Status_Ok);
}

QByteArray SimR35RawTelegram::answerPayload()
{
    return payloadResult(Status_Ok, m_answer);
}

Status SimR35RawTelegram::setAnswerPayload(const QByteArray& payload)
{
    m_answer = payload;
    return setStatus(Status_Ok);
}

QByteArray SimR35RawTelegram::errorAnswer(Consts::TelegramIdentifier identifier,
                                          Consts::TelegramOperation operation,
                                          Consts::TelegramErrorCode errorCode)
{
    // No answer payload is set on this local telegram, so m_answer is still empty when answer()
    // builds the frame.
    SimR35RawTelegram telegram(identifier, operation);
    telegram.setErrorCode(errorCode);
    return telegram.answer();
}

} // namespace Vtl
