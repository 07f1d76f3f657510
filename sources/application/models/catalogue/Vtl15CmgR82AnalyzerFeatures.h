#pragma once

#include "Vtl15CmgR69AnalyzerFeatures.h"

namespace Vtl15 {

// What the OQT-R82 can do: the R82 column of the feature tables.
class Vtl15CmgR82AnalyzerFeatures : public Vtl15CmgR69AnalyzerFeatures
{
public:
    Vtl15CmgR82AnalyzerFeatures()
        : Vtl15CmgR82AnalyzerFeatures(Column_R82)
    {
    }

protected:
    explicit Vtl15CmgR82AnalyzerFeatures(Column column)
        : Vtl15CmgR69AnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
