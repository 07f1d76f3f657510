#pragma once

#include "Vtl15CmgR18AnalyzerFeatures.h"

namespace Vtl15 {

// What the OQT-R18 simulator can do: the R18p column of the feature tables.
class Vtl15CmgR18pAnalyzerFeatures : public Vtl15CmgR18AnalyzerFeatures
{
public:
    Vtl15CmgR18pAnalyzerFeatures()
        : Vtl15CmgR18pAnalyzerFeatures(Column_R18p)
    {
    }

protected:
    explicit Vtl15CmgR18pAnalyzerFeatures(Column column)
        : Vtl15CmgR18AnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
