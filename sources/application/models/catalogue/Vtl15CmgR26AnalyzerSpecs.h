#pragma once

#include "Vtl15CmgAnalyzerSpecs.h"

namespace Vtl15 {

// What the OQT-R26 and OQT-R26K can do: the R26 column of the feature tables.
class Vtl15CmgR26AnalyzerSpecs : public Vtl15CmgAnalyzerSpecs
{
public:
    Vtl15CmgR26AnalyzerSpecs()
        : Vtl15CmgR26AnalyzerSpecs(Column_R26)
    {
    }

protected:
    explicit Vtl15CmgR26AnalyzerSpecs(Column column)
        : Vtl15CmgAnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
