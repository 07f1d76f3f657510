#pragma once

#include "Vtl15CmgR35AnalyzerFeatures.h"

namespace Vtl15 {

// What the OQT-R35B can do: the R35b column of the feature tables.
class Vtl15CmgR35bAnalyzerFeatures : public Vtl15CmgR35AnalyzerFeatures
{
public:
    Vtl15CmgR35bAnalyzerFeatures()
        : Vtl15CmgR35bAnalyzerFeatures(Column_R35b)
    {
    }

protected:
    explicit Vtl15CmgR35bAnalyzerFeatures(Column column)
        : Vtl15CmgR35AnalyzerFeatures(column)
    {
    }
};

} // namespace Vtl15
