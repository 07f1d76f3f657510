#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR35DirTreeSpecs.h"
#include "Vtl15CmgR35mAnalyzerSpecs.h"

namespace Vtl15 {

// The identity card of the OQT-R35M model.
class Vtl15CmgR35mModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR35mModuleDescription();
    ~Vtl15CmgR35mModuleDescription() override = default;

private:
    Vtl15CmgR35DirTreeSpecs m_layout;
    Vtl15CmgR35mAnalyzerSpecs m_features;
};

} // namespace Vtl15
