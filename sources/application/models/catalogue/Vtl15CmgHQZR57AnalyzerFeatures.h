#pragma once

#include "Vtl15CmgR35AnalyzerFeatures.h"

namespace Vtl15 {

// What the HQZ-R57 can do: the HQZR57 column of the feature tables.
class Vtl15CmgHQZR57AnalyzerFeatures : public Vtl15CmgR35AnalyzerFeatures
{
public:
    Vtl15CmgHQZR57AnalyzerFeatures()
        : Vtl15CmgHQZR57AnalyzerFeatures(Column_HQZR57)
    {
    }

protected:
    explicit Vtl15CmgHQZR57AnalyzerFeatures(Column column)
        : Vtl15CmgR35AnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
