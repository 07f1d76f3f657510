#pragma once

#include "Vtl15CmgR69AnalyzerFeatures.h"

namespace Vtl15 {

// What the OQT-R69 simulator can do: the R69p column of the feature tables.
class Vtl15CmgR69pAnalyzerFeatures : public Vtl15CmgR69AnalyzerFeatures
{
public:
    Vtl15CmgR69pAnalyzerFeatures()
        : Vtl15CmgR69pAnalyzerFeatures(Column_R69p)
    {
    }

protected:
    explicit Vtl15CmgR69pAnalyzerFeatures(Column column)
        : Vtl15CmgR69AnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
