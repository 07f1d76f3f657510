#pragma once

#include "Vtl15CmgR26AnalyzerFeatures.h"

namespace Vtl15 {

// What the OQT-R26Kx can do: the R26kx column of the feature tables.
class Vtl15CmgR26kxAnalyzerFeatures : public Vtl15CmgR26AnalyzerFeatures
{
public:
    Vtl15CmgR26kxAnalyzerFeatures()
        : Vtl15CmgR26kxAnalyzerFeatures(Column_R26kx)
    {
    }

    // Its GSM access data live in the analyzer database only: the R26Kx has no modem to read
    // them from.
    bool gsmSettingsAvailable() const override { return true; }

protected:
    explicit Vtl15CmgR26kxAnalyzerFeatures(Column column)
        : Vtl15CmgR26AnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
