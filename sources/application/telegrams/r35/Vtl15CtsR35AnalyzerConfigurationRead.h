#pragma once

#include "Vtl15ItsR35AnalyzerConfiguration.h"

namespace Vtl15 {

// Reads the record: it travels in the answer, the other direction is empty.
class Vtl15CtsR35AnalyzerConfigurationRead final : public Vtl15ItsR35AnalyzerConfiguration
{
public:
    Vtl15CtsR35AnalyzerConfigurationRead();
    ~Vtl15CtsR35AnalyzerConfigurationRead() override;

    Vtl15ItgR35* clone() const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
