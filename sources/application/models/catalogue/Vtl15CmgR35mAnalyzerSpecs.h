#pragma once

#include "Vtl15CmgR35AnalyzerSpecs.h"

namespace Vtl15 {

// What the OQT-R35M can do: the R35m column of the feature tables.
class Vtl15CmgR35mAnalyzerSpecs : public Vtl15CmgR35AnalyzerSpecs
{
public:
    Vtl15CmgR35mAnalyzerSpecs()
        : Vtl15CmgR35mAnalyzerSpecs(Column_R35m)
    {
    }

protected:
    explicit Vtl15CmgR35mAnalyzerSpecs(Column column)
        : Vtl15CmgR35AnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
