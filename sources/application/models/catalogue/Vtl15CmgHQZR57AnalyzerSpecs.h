#pragma once

#include "Vtl15CmgR35AnalyzerSpecs.h"

namespace Vtl15 {

// What the HQZ-R57 can do: the HQZR57 column of the feature tables.
class Vtl15CmgHQZR57AnalyzerSpecs : public Vtl15CmgR35AnalyzerSpecs
{
public:
    Vtl15CmgHQZR57AnalyzerSpecs()
        : Vtl15CmgHQZR57AnalyzerSpecs(Column_HQZR57)
    {
    }

protected:
    explicit Vtl15CmgHQZR57AnalyzerSpecs(Column column)
        : Vtl15CmgR35AnalyzerSpecs(column)
    {
    }
};

} // namespace Vtl15
