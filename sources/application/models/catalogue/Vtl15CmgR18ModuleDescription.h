#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR18AnalyzerFeatures.h"
#include "Vtl15CmgR18DirTreeLayout.h"

namespace Vtl15 {

// The identity card of the OQT-R18 model.
class Vtl15CmgR18ModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR18ModuleDescription();
    ~Vtl15CmgR18ModuleDescription() override = default;

private:
    Vtl15CmgR18DirTreeLayout m_layout;
    Vtl15CmgR18AnalyzerFeatures m_features;
};

} // namespace Vtl15
