#pragma once

#include "Vtl15CmgR57AnalyzerSpecs.h"

namespace Vtl {

// What the JMV-R91 can do: the R57 answers with the family's own full-support and
// fifty-harmonics firmware and start modes (the JmvR91 column of the feature tables).
class JmvR91AnalyzerSpecs : public Vtl15::Vtl15CmgR57AnalyzerSpecs
{
public:
    JmvR91AnalyzerSpecs()
        : Vtl15::Vtl15CmgR57AnalyzerSpecs(Column_JmvR91)
    {
    }
};

} // namespace Vtl
