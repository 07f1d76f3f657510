#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR26DirTreeSpecs.h"
#include "Vtl15CmgR26kxAnalyzerSpecs.h"

namespace Vtl15 {

// The identity card of the OQT-R26Kx model.
class Vtl15CmgR26kxModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR26kxModuleDescription();
    ~Vtl15CmgR26kxModuleDescription() override = default;

private:
    Vtl15CmgR26DirTreeSpecs m_layout;
    Vtl15CmgR26kxAnalyzerSpecs m_features;
};

} // namespace Vtl15
