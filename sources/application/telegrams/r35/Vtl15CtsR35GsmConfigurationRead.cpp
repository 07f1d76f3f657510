#include "Vtl15CtsR35GsmConfigurationRead.h"

namespace Vtl15 {

Vtl15CtsR35GsmConfigurationRead::Vtl15CtsR35GsmConfigurationRead()
    : Vtl15ItsR35GsmConfiguration(Consts::TelegramOperation_Read)
{
}

Vtl15CtsR35GsmConfigurationRead::~Vtl15CtsR35GsmConfigurationRead() = default;

Vtl15ItgR35* Vtl15CtsR35GsmConfigurationRead::clone() const
{
    return new Vtl15CtsR35GsmConfigurationRead(*this);
}

QByteArray Vtl15CtsR35GsmConfigurationRead::answerPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35GsmConfigurationRead::setAnswerPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
