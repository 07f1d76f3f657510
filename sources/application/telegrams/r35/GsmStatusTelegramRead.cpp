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
    return encodeWith<GsmStatusSerializer>(m_record);
}

Vtl15::Status GsmStatusTelegramRead::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<GsmStatusSerializer>(m_record, payload);
}
