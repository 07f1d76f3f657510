#pragma once

#include "Vtl15ItsR64WiFiConfiguration.h"

namespace Vtl15 {

// Writes the record: it travels in the request, the other direction is empty.
class Vtl15CtsR64WiFiConfigurationWrite final : public Vtl15ItsR64WiFiConfiguration
{
public:
    Vtl15CtsR64WiFiConfigurationWrite();
    ~Vtl15CtsR64WiFiConfigurationWrite() override;

    Vtl15ItgR35* clone() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
