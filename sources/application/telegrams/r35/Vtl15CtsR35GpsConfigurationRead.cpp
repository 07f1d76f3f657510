#include "Vtl15CtsR35GpsConfigurationRead.h"

namespace Vtl15 {

Vtl15CtsR35GpsConfigurationRead::Vtl15CtsR35GpsConfigurationRead()
    : Vtl15ItsR35GpsConfiguration(Consts::TelegramOperation_Read)
{
}

Vtl15CtsR35GpsConfigurationRead::~Vtl15CtsR35GpsConfigurationRead() = default;

Vtl15ItgR35* Vtl15CtsR35GpsConfigurationRead::clone() const
{
    return new Vtl15CtsR35GpsConfigurationRead(*this);
}

QByteArray Vtl15CtsR35GpsConfigurationRead::answerPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35GpsConfigurationRead::setAnswerPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
