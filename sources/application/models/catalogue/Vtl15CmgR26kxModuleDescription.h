#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmgR26kxAnalyzerFeatures.h"

namespace Vtl15 {

// The identity card of the OQT-R26Kx model.
class Vtl15CmgR26kxModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR26kxModuleDescription();
    ~Vtl15CmgR26kxModuleDescription() override = default;

private:
    Vtl15CmgR26DirTreeLayout m_layout;
    Vtl15CmgR26kxAnalyzerFeatures m_features;
};

} // namespace Vtl15
