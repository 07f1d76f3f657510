#include "GsmStatusTelegramRead.h"

#include "GsmStatusSerializer.h"

GsmStatusTelegramRead::GsmStatusTelegramRead()
    : IGsmStatusTelegram(Consts::TelegramOperation_Read)
{
}

GsmStatusTelegramRead::~GsmStatusTelegramRead() = default;

Vtl15::Vtl15ItgR35* GsmStatusTelegramRead::clone() const
{
    return new GsmStatusTelegramRead(*this);
}

QByteArray GsmStatusTelegramRead::answerPayload()
{
    QByteArray bytes;
    const Vtl15::Status status = GsmStatusSerializer(&m_record).serialize(bytes);
    return payloadResult(status, bytes);
}

Vtl15::Status GsmStatusTelegramRead::setAnswerPayload(const QByteArray& payload)
{
    return setStatus(GsmStatusSerializer(&m_record).deserialize(payload));
}
