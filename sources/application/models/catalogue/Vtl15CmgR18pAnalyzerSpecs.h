#pragma once

#include "Vtl15CmgR18AnalyzerSpecs.h"

namespace Vtl15 {

// What the OQT-R18 simulator can do: the R18p column of the feature tables.
class Vtl15CmgR18pAnalyzerSpecs : public Vtl15CmgR18AnalyzerSpecs
{
public:
    Vtl15CmgR18pAnalyzerSpecs()
        : Vtl15CmgR18pAnalyzerSpecs(Column_R18p)
    {
    }

protected:
    explicit Vtl15CmgR18pAnalyzerSpecs(Column column)
        : Vtl15CmgR18AnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
