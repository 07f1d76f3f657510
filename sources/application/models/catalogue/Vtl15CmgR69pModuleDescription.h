#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR69DirTreeSpecs.h"
#include "Vtl15CmgR69pAnalyzerSpecs.h"

namespace Vtl15 {

// The identity card of the OQT-R69P (the R69 simulator) model.
class Vtl15CmgR69pModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR69pModuleDescription();
    ~Vtl15CmgR69pModuleDescription() override = default;

private:
    Vtl15CmgR69DirTreeSpecs m_layout;
    Vtl15CmgR69pAnalyzerSpecs m_features;
};

} // namespace Vtl15
