#pragma once

#include "Vtl15CmgR57AnalyzerFeatures.h"

namespace Vtl {

// What the DVX-R91 and the DVX-R91-PS can do: the R57 answers with the family's own full-support and
// fifty-harmonics firmware and start modes (the DvxR91 column of the feature tables).
class DvxR91AnalyzerFeatures : public Vtl15::Vtl15CmgR57AnalyzerFeatures
{
public:
    DvxR91AnalyzerFeatures()
        : Vtl15::Vtl15CmgR57AnalyzerFeatures(Column_DvxR91)
    {
    }
};

} // namespace Vtl
