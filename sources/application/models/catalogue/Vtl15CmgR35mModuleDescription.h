#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmgR35mAnalyzerFeatures.h"

namespace Vtl15 {

// The identity card of the OQT-R35M model.
class Vtl15CmgR35mModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR35mModuleDescription();
    ~Vtl15CmgR35mModuleDescription() override = default;

private:
    Vtl15CmgR35DirTreeLayout m_layout;
    Vtl15CmgR35mAnalyzerFeatures m_features;
};

} // namespace Vtl15
