#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR18DirTreeSpecs.h"
#include "Vtl15CmgR18pAnalyzerSpecs.h"

namespace Vtl15 {

// The identity card of the OQT-R18P (the R18 simulator) model.
class Vtl15CmgR18pModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR18pModuleDescription();
    ~Vtl15CmgR18pModuleDescription() override = default;

private:
    Vtl15CmgR18DirTreeSpecs m_layout;
    Vtl15CmgR18pAnalyzerSpecs m_features;
};

} // namespace Vtl15
