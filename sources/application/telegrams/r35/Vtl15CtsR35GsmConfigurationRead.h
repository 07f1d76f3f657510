#pragma once

#include "Vtl15ItsR35GsmConfiguration.h"

namespace Vtl15 {

// Reads the record: it travels in the answer, the other direction is empty.
class Vtl15CtsR35GsmConfigurationRead final : public Vtl15ItsR35GsmConfiguration
{
public:
    Vtl15CtsR35GsmConfigurationRead();
    ~Vtl15CtsR35GsmConfigurationRead() override;

    Vtl15ItgR35* clone() const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
