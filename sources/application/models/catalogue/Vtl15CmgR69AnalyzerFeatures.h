#pragma once

#include "Vtl15CmgR43AnalyzerFeatures.h"

namespace Vtl15 {

// What the OQT-R69 can do: the R69 column of the feature tables.
class Vtl15CmgR69AnalyzerFeatures : public Vtl15CmgR43AnalyzerFeatures
{
public:
    Vtl15CmgR69AnalyzerFeatures()
        : Vtl15CmgR69AnalyzerFeatures(Column_R69)
    {
    }

protected:
    explicit Vtl15CmgR69AnalyzerFeatures(Column column)
        : Vtl15CmgR43AnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
