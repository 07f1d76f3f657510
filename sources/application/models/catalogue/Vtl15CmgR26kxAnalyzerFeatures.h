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

protected:
    explicit Vtl15CmgR26kxAnalyzerFeatures(Column column)
        : Vtl15CmgR26AnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
