#pragma once

#include "Vtl15CmgR35AnalyzerFeatures.h"

namespace Vtl15 {

// What the OQT-R35M can do: the R35m column of the feature tables.
class Vtl15CmgR35mAnalyzerFeatures : public Vtl15CmgR35AnalyzerFeatures
{
public:
    Vtl15CmgR35mAnalyzerFeatures()
        : Vtl15CmgR35mAnalyzerFeatures(Column_R35m)
    {
    }

protected:
    explicit Vtl15CmgR35mAnalyzerFeatures(Column column)
        : Vtl15CmgR35AnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
