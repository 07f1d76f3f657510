#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR69AnalyzerFeatures.h"
#include "Vtl15CmgR69DirTreeLayout.h"

namespace Vtl15 {

// The identity card of the OQT-R69 model.
class Vtl15CmgR69ModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR69ModuleDescription();
    ~Vtl15CmgR69ModuleDescription() override = default;

private:
    Vtl15CmgR69DirTreeLayout m_layout;
    Vtl15CmgR69AnalyzerFeatures m_features;
};

} // namespace Vtl15
