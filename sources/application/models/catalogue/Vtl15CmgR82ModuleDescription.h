#pragma once

#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR82AnalyzerSpecs.h"
#include "Vtl15CmgR82DirTreeSpecs.h"

namespace Vtl15 {

// The identity card of the OQT-R82 model.
class Vtl15CmgR82ModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR82ModuleDescription();
    ~Vtl15CmgR82ModuleDescription() override = default;

private:
    Vtl15CmgR82DirTreeSpecs m_layout;
    Vtl15CmgR82AnalyzerSpecs m_features;
};

} // namespace Vtl15
