#include "Vtl15CtsR35AnalyzerLanguageWrite.h"

namespace Vtl15 {

Vtl15CtsR35AnalyzerLanguageWrite::Vtl15CtsR35AnalyzerLanguageWrite()
    : Vtl15ItsR35AnalyzerLanguage(Consts::TelegramOperation_Write)
{
}

Vtl15CtsR35AnalyzerLanguageWrite::~Vtl15CtsR35AnalyzerLanguageWrite() = default;

Vtl15ItgR35* Vtl15CtsR35AnalyzerLanguageWrite::clone() const
{
    return new Vtl15CtsR35AnalyzerLanguageWrite(*this);
}

QByteArray Vtl15CtsR35AnalyzerLanguageWrite::requestPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35AnalyzerLanguageWrite::setRequestPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
