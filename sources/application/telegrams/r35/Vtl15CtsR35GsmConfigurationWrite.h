#pragma once

#include "Vtl15ItsR35GsmConfiguration.h"

namespace Vtl15 {

// Writes the record: it travels in the request, the other direction is empty.
class Vtl15CtsR35GsmConfigurationWrite final : public Vtl15ItsR35GsmConfiguration
{
public:
    Vtl15CtsR35GsmConfigurationWrite();
    ~Vtl15CtsR35GsmConfigurationWrite() override;

    Vtl15ItgR35* clone() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
