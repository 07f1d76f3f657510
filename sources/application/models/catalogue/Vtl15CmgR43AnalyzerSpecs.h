#pragma once

#include "Vtl15CmgR35AnalyzerSpecs.h"

namespace Vtl15 {

// What the OQT-R43 can do: the R43 column of the feature tables.
class Vtl15CmgR43AnalyzerSpecs : public Vtl15CmgR35AnalyzerSpecs
{
public:
    Vtl15CmgR43AnalyzerSpecs()
        : Vtl15CmgR43AnalyzerSpecs(Column_R43)
    {
    }

protected:
    explicit Vtl15CmgR43AnalyzerSpecs(Column column)
        : Vtl15CmgR35AnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
