#pragma once

#include "Vtl15ItsR64WiFiConfiguration.h"

namespace Vtl15 {

// Reads the record: it travels in the answer, the other direction is empty.
class Vtl15CtsR64WiFiConfigurationRead final : public Vtl15ItsR64WiFiConfiguration
{
public:
    Vtl15CtsR64WiFiConfigurationRead();
    ~Vtl15CtsR64WiFiConfigurationRead() override;

    Vtl15ItgR35* clone() const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
