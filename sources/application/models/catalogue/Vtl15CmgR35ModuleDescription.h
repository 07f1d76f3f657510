#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR35AnalyzerFeatures.h"
#include "Vtl15CmgR35DirTreeLayout.h"

namespace Vtl15 {

// The identity card of the OQT-R35 model.
class Vtl15CmgR35ModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR35ModuleDescription();
    ~Vtl15CmgR35ModuleDescription() override = default;

private:
    Vtl15CmgR35DirTreeLayout m_layout;
    Vtl15CmgR35AnalyzerFeatures m_features;
};

} // namespace Vtl15
