#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR43AnalyzerFeatures.h"
#include "Vtl15CmgR43DirTreeLayout.h"

namespace Vtl15 {

// The identity card of the OQT-R43 model.
class Vtl15CmgR43ModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR43ModuleDescription();
    ~Vtl15CmgR43ModuleDescription() override = default;

private:
    Vtl15CmgR43DirTreeLayout m_layout;
    Vtl15CmgR43AnalyzerFeatures m_features;
};

} // namespace Vtl15
