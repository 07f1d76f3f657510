#pragma once

#include "Vtl15CmgAnalyzerSpecs.h"

namespace Vtl15 {

// What the OQT-R35 can do: the R35 column of the feature tables.
class Vtl15CmgR35AnalyzerSpecs : public Vtl15CmgAnalyzerSpecs
{
public:
    Vtl15CmgR35AnalyzerSpecs()
        : Vtl15CmgR35AnalyzerSpecs(Column_R35)
    {
    }

protected:
    explicit Vtl15CmgR35AnalyzerSpecs(Column column)
        : Vtl15CmgAnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
