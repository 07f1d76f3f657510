#pragma once

#include "Vtl15CmgR35AnalyzerSpecs.h"

namespace Vtl15 {

// What the OQT-R35B can do: the R35b column of the feature tables.
class Vtl15CmgR35bAnalyzerSpecs : public Vtl15CmgR35AnalyzerSpecs
{
public:
    Vtl15CmgR35bAnalyzerSpecs()
        : Vtl15CmgR35bAnalyzerSpecs(Column_R35b)
    {
    }

protected:
    explicit Vtl15CmgR35bAnalyzerSpecs(Column column)
        : Vtl15CmgR35AnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
