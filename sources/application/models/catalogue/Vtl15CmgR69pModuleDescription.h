#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR69DirTreeLayout.h"
#include "Vtl15CmgR69pAnalyzerFeatures.h"

namespace Vtl15 {

// The identity card of the OQT-R69P (the R69 simulator) model.
class Vtl15CmgR69pModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR69pModuleDescription();
    ~Vtl15CmgR69pModuleDescription() override = default;

private:
    Vtl15CmgR69DirTreeLayout m_layout;
    Vtl15CmgR69pAnalyzerFeatures m_features;
};

} // namespace Vtl15
