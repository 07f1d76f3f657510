#pragma once

#include "Vtl15CmgAnalyzerFeatures.h"

namespace Vtl15 {

// What the OQT-R26 and OQT-R26K can do: the R26 column of the feature tables.
class Vtl15CmgR26AnalyzerFeatures : public Vtl15CmgAnalyzerFeatures
{
public:
    Vtl15CmgR26AnalyzerFeatures()
        : Vtl15CmgR26AnalyzerFeatures(Column_R26)
    {
    }

protected:
    explicit Vtl15CmgR26AnalyzerFeatures(Column column)
        : Vtl15CmgAnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
