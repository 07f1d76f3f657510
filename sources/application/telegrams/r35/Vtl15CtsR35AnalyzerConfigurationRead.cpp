#include "Vtl15CtsR35AnalyzerConfigurationRead.h"

namespace Vtl15 {

Vtl15CtsR35AnalyzerConfigurationRead::Vtl15CtsR35AnalyzerConfigurationRead()
    : Vtl15ItsR35AnalyzerConfiguration(Consts::TelegramOperation_Read)
{
}

Vtl15CtsR35AnalyzerConfigurationRead::~Vtl15CtsR35AnalyzerConfigurationRead() = default;

Vtl15ItgR35* Vtl15CtsR35AnalyzerConfigurationRead::clone() const
{
    return new Vtl15CtsR35AnalyzerConfigurationRead(*this);
}

QByteArray Vtl15CtsR35AnalyzerConfigurationRead::answerPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35AnalyzerConfigurationRead::setAnswerPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
