#include "Vtl15CtsR64WiFiConfigurationRead.h"

namespace Vtl15 {

Vtl15CtsR64WiFiConfigurationRead::Vtl15CtsR64WiFiConfigurationRead()
    : Vtl15ItsR64WiFiConfiguration(Consts::TelegramOperation_Read)
{
}

Vtl15CtsR64WiFiConfigurationRead::~Vtl15CtsR64WiFiConfigurationRead() = default;

Vtl15ItgR35* Vtl15CtsR64WiFiConfigurationRead::clone() const
{
    return new Vtl15CtsR64WiFiConfigurationRead(*this);
}

QByteArray Vtl15CtsR64WiFiConfigurationRead::answerPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR64WiFiConfigurationRead::setAnswerPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
