#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmgR35bAnalyzerFeatures.h"

namespace Vtl15 {

// The identity card of the OQT-R35B model.
class Vtl15CmgR35bModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR35bModuleDescription();
    ~Vtl15CmgR35bModuleDescription() override = default;

private:
    Vtl15CmgR35DirTreeLayout m_layout;
    Vtl15CmgR35bAnalyzerFeatures m_features;
};

} // namespace Vtl15
