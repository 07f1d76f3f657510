#include "Vtl15CtsR64WiFiConfigurationWrite.h"

namespace Vtl15 {

Vtl15CtsR64WiFiConfigurationWrite::Vtl15CtsR64WiFiConfigurationWrite()
    : Vtl15ItsR64WiFiConfiguration(Consts::TelegramOperation_Write)
{
}

Vtl15CtsR64WiFiConfigurationWrite::~Vtl15CtsR64WiFiConfigurationWrite() = default;

Vtl15ItgR35* Vtl15CtsR64WiFiConfigurationWrite::clone() const
{
    return new Vtl15CtsR64WiFiConfigurationWrite(*this);
}

QByteArray Vtl15CtsR64WiFiConfigurationWrite::requestPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR64WiFiConfigurationWrite::setRequestPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
