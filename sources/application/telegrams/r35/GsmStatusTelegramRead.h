#pragma once

#include "IGsmStatusTelegram.h"

// Reads the network state of an R35-family analyzer's GSM modem: the request is empty, the
// 12-byte answer fills the record. Equality is that of the header alone.
class GsmStatusTelegramRead final : public IGsmStatusTelegram
{
public:
    GsmStatusTelegramRead();
    ~GsmStatusTelegramRead() override;

    Vtl15::Vtl15ItgR35* clone() const override;
    // Always empty: the program only reads the status.
    QByteArray answerPayload() override;
    Vtl15::Status setAnswerPayload(const QByteArray& payload) override;
};
