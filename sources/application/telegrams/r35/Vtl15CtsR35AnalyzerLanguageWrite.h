#pragma once

#include "Vtl15ItsR35AnalyzerLanguage.h"

namespace Vtl15 {

// Writes the record: it travels in the request, the other direction is empty.
class Vtl15CtsR35AnalyzerLanguageWrite final : public Vtl15ItsR35AnalyzerLanguage
{
public:
    Vtl15CtsR35AnalyzerLanguageWrite();
    ~Vtl15CtsR35AnalyzerLanguageWrite() override;

    Vtl15ItgR35* clone() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
