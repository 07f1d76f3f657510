#pragma once

#include "Vtl15CmgR57AnalyzerFeatures.h"

namespace Vtl {

// What the JMV-R91 can do: the R57 answers with the family's own full-support and
// fifty-harmonics firmware and start modes (the JmvR91 column of the feature tables).
class JmvR91AnalyzerFeatures : public Vtl15::Vtl15CmgR57AnalyzerFeatures
{
public:
    JmvR91AnalyzerFeatures()
        : Vtl15::Vtl15CmgR57AnalyzerFeatures(Column_JmvR91)
    {
    }
};

} // namespace Vtl
