#pragma once

#include "Vtl15ItsR35GpsConfiguration.h"

namespace Vtl15 {

// Writes the record: it travels in the request, the other direction is empty.
class Vtl15CtsR35GpsConfigurationWrite final : public Vtl15ItsR35GpsConfiguration
{
public:
    Vtl15CtsR35GpsConfigurationWrite();
    ~Vtl15CtsR35GpsConfigurationWrite() override;

    Vtl15ItgR35* clone() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
