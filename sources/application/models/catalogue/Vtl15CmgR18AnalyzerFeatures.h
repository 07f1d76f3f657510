#pragma once

#include "Vtl15CmgAnalyzerFeatures.h"

namespace Vtl15 {

// What the OQT-R18 can do: the R18 column of the feature tables.
class Vtl15CmgR18AnalyzerFeatures : public Vtl15CmgAnalyzerFeatures
{
public:
    Vtl15CmgR18AnalyzerFeatures()
        : Vtl15CmgR18AnalyzerFeatures(Column_R18)
    {
    }

protected:
    explicit Vtl15CmgR18AnalyzerFeatures(Column column)
        : Vtl15CmgAnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
