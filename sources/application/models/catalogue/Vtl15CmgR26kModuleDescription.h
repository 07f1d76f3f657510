#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR26AnalyzerFeatures.h"
#include "Vtl15CmgR26DirTreeLayout.h"

namespace Vtl15 {

// The identity card of the OQT-R26K model.
class Vtl15CmgR26kModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR26kModuleDescription();
    ~Vtl15CmgR26kModuleDescription() override = default;

private:
    Vtl15CmgR26DirTreeLayout m_layout;
    Vtl15CmgR26AnalyzerFeatures m_features;
};

} // namespace Vtl15
