#pragma once

#include "Vtl15ImotAnalyzerSettings.h"

namespace Vtl15 {

// Reads the analyzer's options into the option map.
class Vtl15CmotAnalyzerSettingsRead final : public Vtl15ImotAnalyzerSettings
{
public:
    Vtl15CmotAnalyzerSettingsRead() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotAnalyzerSettingsRead(*this); }
    Operation type() const override { return Operation_AnalyzerSettingsRead; }
};

} // namespace Vtl15
