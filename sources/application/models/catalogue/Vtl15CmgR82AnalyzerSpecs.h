#pragma once

#include "Vtl15CmgR69AnalyzerSpecs.h"

namespace Vtl15 {

// What the OQT-R82 can do: the R82 column of the feature tables.
class Vtl15CmgR82AnalyzerSpecs : public Vtl15CmgR69AnalyzerSpecs
{
public:
    Vtl15CmgR82AnalyzerSpecs()
        : Vtl15CmgR82AnalyzerSpecs(Column_R82)
    {
    }

protected:
    explicit Vtl15CmgR82AnalyzerSpecs(Column column)
        : Vtl15CmgR69AnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
