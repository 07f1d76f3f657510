#pragma once

#include "Vtl15CmgR69AnalyzerSpecs.h"

namespace Vtl15 {

// What the OQT-R69 simulator can do: the R69p column of the feature tables.
class Vtl15CmgR69pAnalyzerSpecs : public Vtl15CmgR69AnalyzerSpecs
{
public:
    Vtl15CmgR69pAnalyzerSpecs()
        : Vtl15CmgR69pAnalyzerSpecs(Column_R69p)
    {
    }

protected:
    explicit Vtl15CmgR69pAnalyzerSpecs(Column column)
        : Vtl15CmgR69AnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
