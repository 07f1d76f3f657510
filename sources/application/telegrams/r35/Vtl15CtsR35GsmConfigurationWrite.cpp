#include "Vtl15CtsR35GsmConfigurationWrite.h"

namespace Vtl15 {

Vtl15CtsR35GsmConfigurationWrite::Vtl15CtsR35GsmConfigurationWrite()
    : Vtl15ItsR35GsmConfiguration(Consts::TelegramOperation_Write)
{
}

Vtl15CtsR35GsmConfigurationWrite::~Vtl15CtsR35GsmConfigurationWrite() = default;

Vtl15ItgR35* Vtl15CtsR35GsmConfigurationWrite::clone() const
{
    return new Vtl15CtsR35GsmConfigurationWrite(*this);
}

QByteArray Vtl15CtsR35GsmConfigurationWrite::requestPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35GsmConfigurationWrite::setRequestPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
