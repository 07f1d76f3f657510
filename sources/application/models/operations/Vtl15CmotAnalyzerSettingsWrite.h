#pragma once

#include "Vtl15ImotAnalyzerSettings.h"

namespace Vtl15 {

// Changes the analyzer's options whose keys the map holds with a boolean value; the analyzer
// keeps the others.
class Vtl15CmotAnalyzerSettingsWrite final : public Vtl15ImotAnalyzerSettings
{
public:
    Vtl15CmotAnalyzerSettingsWrite() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotAnalyzerSettingsWrite(*this); }
    Operation type() const override { return Operation_AnalyzerSettingsWrite; }
};

} // namespace Vtl15
