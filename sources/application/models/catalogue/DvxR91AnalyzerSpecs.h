#pragma once

#include "Vtl15CmgR57AnalyzerSpecs.h"

namespace Vtl {

// What the DVX-R91 and the DVX-R91-PS can do: the R57 answers with the family's own full-support and
// fifty-harmonics firmware and start modes (the DvxR91 column of the feature tables).
class DvxR91AnalyzerSpecs : public Vtl15::Vtl15CmgR57AnalyzerSpecs
{
public:
    DvxR91AnalyzerSpecs()
        : Vtl15::Vtl15CmgR57AnalyzerSpecs(Column_DvxR91)
    {
    }
};

} // namespace Vtl
