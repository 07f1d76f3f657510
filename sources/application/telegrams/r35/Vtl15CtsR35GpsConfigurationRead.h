#pragma once

#include "Vtl15ItsR35GpsConfiguration.h"

namespace Vtl15 {

// Reads the record: it travels in the answer, the other direction is empty.
class Vtl15CtsR35GpsConfigurationRead final : public Vtl15ItsR35GpsConfiguration
{
public:
    Vtl15CtsR35GpsConfigurationRead();
    ~Vtl15CtsR35GpsConfigurationRead() override;

    Vtl15ItgR35* clone() const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
