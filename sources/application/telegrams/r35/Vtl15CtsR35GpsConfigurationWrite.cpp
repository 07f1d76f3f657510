#include "Vtl15CtsR35GpsConfigurationWrite.h"

namespace Vtl15 {

Vtl15CtsR35GpsConfigurationWrite::Vtl15CtsR35GpsConfigurationWrite()
    : Vtl15ItsR35GpsConfiguration(Consts::TelegramOperation_Write)
{
}

Vtl15CtsR35GpsConfigurationWrite::~Vtl15CtsR35GpsConfigurationWrite() = default;

Vtl15ItgR35* Vtl15CtsR35GpsConfigurationWrite::clone() const
{
    return new Vtl15CtsR35GpsConfigurationWrite(*this);
}

QByteArray Vtl15CtsR35GpsConfigurationWrite::requestPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35GpsConfigurationWrite::setRequestPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
