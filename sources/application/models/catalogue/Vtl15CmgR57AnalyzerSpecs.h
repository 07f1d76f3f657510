#pragma once

#include "Vtl15CmgR35AnalyzerSpecs.h"

namespace Vtl15 {

// What the OQT-R57 can do: the R57 column of the feature tables.
class Vtl15CmgR57AnalyzerSpecs : public Vtl15CmgR35AnalyzerSpecs
{
public:
    Vtl15CmgR57AnalyzerSpecs()
        : Vtl15CmgR57AnalyzerSpecs(Column_R57)
    {
    }

protected:
    explicit Vtl15CmgR57AnalyzerSpecs(Column column)
        : Vtl15CmgR35AnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
