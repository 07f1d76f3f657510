#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR82AnalyzerFeatures.h"
#include "Vtl15CmgR82DirTreeLayout.h"

namespace Vtl15 {

// The identity card of the OQT-R82 model.
class Vtl15CmgR82ModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR82ModuleDescription();
    ~Vtl15CmgR82ModuleDescription() override = default;

private:
    Vtl15CmgR82DirTreeLayout m_layout;
    Vtl15CmgR82AnalyzerFeatures m_features;
};

} // namespace Vtl15
