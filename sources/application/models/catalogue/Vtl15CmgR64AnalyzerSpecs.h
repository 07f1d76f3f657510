#pragma once

#include "Vtl15CmgR35AnalyzerSpecs.h"

namespace Vtl15 {

// What the OQT-R64 can do: the R64 column of the feature tables.
class Vtl15CmgR64AnalyzerSpecs : public Vtl15CmgR35AnalyzerSpecs
{
public:
    Vtl15CmgR64AnalyzerSpecs()
        : Vtl15CmgR64AnalyzerSpecs(Column_R64)
    {
    }

protected:
    explicit Vtl15CmgR64AnalyzerSpecs(Column column)
        : Vtl15CmgR35AnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
