#include "Vtl15CtsR35AnalyzerConfigurationWrite.h"

namespace Vtl15 {

Vtl15CtsR35AnalyzerConfigurationWrite::Vtl15CtsR35AnalyzerConfigurationWrite()
    : Vtl15ItsR35AnalyzerConfiguration(Consts::TelegramOperation_Write)
{
}

Vtl15CtsR35AnalyzerConfigurationWrite::~Vtl15CtsR35AnalyzerConfigurationWrite() = default;

Vtl15ItgR35* Vtl15CtsR35AnalyzerConfigurationWrite::clone() const
{
    return new Vtl15CtsR35AnalyzerConfigurationWrite(*this);
}

QByteArray Vtl15CtsR35AnalyzerConfigurationWrite::requestPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35AnalyzerConfigurationWrite::setRequestPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
