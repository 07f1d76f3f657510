#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR26AnalyzerFeatures.h"
#include "Vtl15CmgR26DirTreeLayout.h"

namespace Vtl15 {

// The identity card of the OQT-R26 model.
class Vtl15CmgR26ModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR26ModuleDescription();
    ~Vtl15CmgR26ModuleDescription() override = default;

private:
    Vtl15CmgR26DirTreeLayout m_layout;
    Vtl15CmgR26AnalyzerFeatures m_features;
};

} // namespace Vtl15
