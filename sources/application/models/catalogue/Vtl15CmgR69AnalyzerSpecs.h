#pragma once

#include "Vtl15CmgR43AnalyzerSpecs.h"

namespace Vtl15 {

// What the OQT-R69 can do: the R69 column of the feature tables.
class Vtl15CmgR69AnalyzerSpecs : public Vtl15CmgR43AnalyzerSpecs
{
public:
    Vtl15CmgR69AnalyzerSpecs()
        : Vtl15CmgR69AnalyzerSpecs(Column_R69)
    {
    }

protected:
    explicit Vtl15CmgR69AnalyzerSpecs(Column column)
        : Vtl15CmgR43AnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
