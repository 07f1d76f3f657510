#pragma once

#include "Vtl15ItsR35AnalyzerConfiguration.h"

namespace Vtl15 {

// Writes the record: it travels in the request, the other direction is empty.
class Vtl15CtsR35AnalyzerConfigurationWrite final : public Vtl15ItsR35AnalyzerConfiguration
{
public:
    Vtl15CtsR35AnalyzerConfigurationWrite();
    ~Vtl15CtsR35AnalyzerConfigurationWrite() override;

    Vtl15ItgR35* clone() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
