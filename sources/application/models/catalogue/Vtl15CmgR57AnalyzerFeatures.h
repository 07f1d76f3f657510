#pragma once

#include "Vtl15CmgR35AnalyzerFeatures.h"

namespace Vtl15 {

// What the OQT-R57 can do: the R57 column of the feature tables.
class Vtl15CmgR57AnalyzerFeatures : public Vtl15CmgR35AnalyzerFeatures
{
public:
    Vtl15CmgR57AnalyzerFeatures()
        : Vtl15CmgR57AnalyzerFeatures(Column_R57)
    {
    }

protected:
    explicit Vtl15CmgR57AnalyzerFeatures(Column column)
        : Vtl15CmgR35AnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
