#include "IGsmStatusTelegram.h"

IGsmStatusTelegram::IGsmStatusTelegram(Consts::TelegramOperation operation)
    : Vtl15::Vtl15ItgR35(Consts::TelegramIdentifier_Status_Gsm, operation)
{
}

IGsmStatusTelegram::~IGsmStatusTelegram() = default;
