#pragma once

#include "Vtl15CmgAnalyzerFeatures.h"

namespace Vtl15 {

// What the OQT-R35 can do: the R35 column of the feature tables.
class Vtl15CmgR35AnalyzerFeatures : public Vtl15CmgAnalyzerFeatures
{
public:
    Vtl15CmgR35AnalyzerFeatures()
        : Vtl15CmgR35AnalyzerFeatures(Column_R35)
    {
    }

protected:
    explicit Vtl15CmgR35AnalyzerFeatures(Column column)
        : Vtl15CmgAnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
