#pragma once

#include "Vtl15ImotAnalyzerLanguage.h"

namespace Vtl15 {

// Reads the analyzer's display language.
class Vtl15CmotAnalyzerLanguageRead final : public Vtl15ImotAnalyzerLanguage
{
public:
    Vtl15CmotAnalyzerLanguageRead() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotAnalyzerLanguageRead(*this); }
    Operation type() const override { return Operation_AnalyzerLanguageRead; }
};

} // namespace Vtl15
