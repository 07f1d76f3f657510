#pragma once

#include "Vtl15CmgR35AnalyzerFeatures.h"

namespace Vtl15 {

// What the OQT-R43 can do: the R43 column of the feature tables.
class Vtl15CmgR43AnalyzerFeatures : public Vtl15CmgR35AnalyzerFeatures
{
public:
    Vtl15CmgR43AnalyzerFeatures()
        : Vtl15CmgR43AnalyzerFeatures(Column_R43)
    {
    }

protected:
    explicit Vtl15CmgR43AnalyzerFeatures(Column column)
        : Vtl15CmgR35AnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
