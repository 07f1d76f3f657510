#pragma once

#include "Vtl15CmgAnalyzerSpecs.h"

namespace Vtl15 {

// What the OQT-R18 can do: the R18 column of the feature tables.
class Vtl15CmgR18AnalyzerSpecs : public Vtl15CmgAnalyzerSpecs
{
public:
    Vtl15CmgR18AnalyzerSpecs()
        : Vtl15CmgR18AnalyzerSpecs(Column_R18)
    {
    }

protected:
    explicit Vtl15CmgR18AnalyzerSpecs(Column column)
        : Vtl15CmgAnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
