#pragma once

#include "Vtl15CmgR35AnalyzerFeatures.h"

namespace Vtl15 {

// What the OQT-R64 can do: the R64 column of the feature tables.
class Vtl15CmgR64AnalyzerFeatures : public Vtl15CmgR35AnalyzerFeatures
{
public:
    Vtl15CmgR64AnalyzerFeatures()
        : Vtl15CmgR64AnalyzerFeatures(Column_R64)
    {
    }

protected:
    explicit Vtl15CmgR64AnalyzerFeatures(Column column)
        : Vtl15CmgR35AnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
