#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR18DirTreeLayout.h"
#include "Vtl15CmgR18pAnalyzerFeatures.h"

namespace Vtl15 {

// The identity card of the OQT-R18P (the R18 simulator) model.
class Vtl15CmgR18pModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR18pModuleDescription();
    ~Vtl15CmgR18pModuleDescription() override = default;

private:
    Vtl15CmgR18DirTreeLayout m_layout;
    Vtl15CmgR18pAnalyzerFeatures m_features;
};

} // namespace Vtl15
