#pragma once

#include "Vtl15CmgR26AnalyzerSpecs.h"

namespace Vtl15 {

// What the OQT-R26Kx can do: the R26kx column of the feature tables.
class Vtl15CmgR26kxAnalyzerSpecs : public Vtl15CmgR26AnalyzerSpecs
{
public:
    Vtl15CmgR26kxAnalyzerSpecs()
        : Vtl15CmgR26kxAnalyzerSpecs(Column_R26kx)
    {
    }

protected:
    explicit Vtl15CmgR26kxAnalyzerSpecs(Column column)
        : Vtl15CmgR26AnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
