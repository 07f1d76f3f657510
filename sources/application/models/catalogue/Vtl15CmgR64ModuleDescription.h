#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR64AnalyzerFeatures.h"
#include "Vtl15CmgR64DirTreeLayout.h"

namespace Vtl15 {

// The identity card of the OQT-R64 model.
class Vtl15CmgR64ModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR64ModuleDescription();
    ~Vtl15CmgR64ModuleDescription() override = default;

private:
    Vtl15CmgR64DirTreeLayout m_layout;
    Vtl15CmgR64AnalyzerFeatures m_features;
};

} // namespace Vtl15
