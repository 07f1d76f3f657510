#pragma once

#include "Vtl15ImotAnalyzerLanguage.h"

namespace Vtl15 {

// Sets the analyzer's display language.
class Vtl15CmotAnalyzerLanguageWrite final : public Vtl15ImotAnalyzerLanguage
{
public:
    Vtl15CmotAnalyzerLanguageWrite() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotAnalyzerLanguageWrite(*this); }
    Operation type() const override { return Operation_AnalyzerLanguageWrite; }
};

} // namespace Vtl15
