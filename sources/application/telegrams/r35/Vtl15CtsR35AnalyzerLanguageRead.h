#pragma once

#include "Vtl15ItsR35AnalyzerLanguage.h"

namespace Vtl15 {

// Reads the record: it travels in the answer, the other direction is empty.
class Vtl15CtsR35AnalyzerLanguageRead final : public Vtl15ItsR35AnalyzerLanguage
{
public:
    Vtl15CtsR35AnalyzerLanguageRead();
    ~Vtl15CtsR35AnalyzerLanguageRead() override;

    Vtl15ItgR35* clone() const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
