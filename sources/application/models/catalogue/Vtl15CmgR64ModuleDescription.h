#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR64AnalyzerSpecs.h"
#include "Vtl15CmgR64DirTreeSpecs.h"

namespace Vtl15 {

// The identity card of the OQT-R64 model.
class Vtl15CmgR64ModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR64ModuleDescription();
    ~Vtl15CmgR64ModuleDescription() override = default;

private:
    Vtl15CmgR64DirTreeSpecs m_layout;
    Vtl15CmgR64AnalyzerSpecs m_features;
};

} // namespace Vtl15
