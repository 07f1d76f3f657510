#include "Vtl15CtsR35AnalyzerLanguageRead.h"

namespace Vtl15 {

Vtl15CtsR35AnalyzerLanguageRead::Vtl15CtsR35AnalyzerLanguageRead()
    : Vtl15ItsR35AnalyzerLanguage(Consts::TelegramOperation_Read)
{
}

Vtl15CtsR35AnalyzerLanguageRead::~Vtl15CtsR35AnalyzerLanguageRead() = default;

Vtl15ItgR35* Vtl15CtsR35AnalyzerLanguageRead::clone() const
{
    return new Vtl15CtsR35AnalyzerLanguageRead(*this);
}

QByteArray Vtl15CtsR35AnalyzerLanguageRead::answerPayload()
{
    return encodeRecord();
}

Status Vtl15CtsR35AnalyzerLanguageRead::setAnswerPayload(const QByteArray& payload)
{
    return decodeRecord(payload);
}

} // namespace Vtl15
