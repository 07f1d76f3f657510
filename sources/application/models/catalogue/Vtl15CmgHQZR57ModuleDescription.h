#pragma once

#include "HQZR57MeterFileLayoutSDCard.h"
#include "Vtl15CmgHQZR57AnalyzerFeatures.h"
#include "Vtl15CmgModelDescription.h"

namespace Vtl15 {

// The identity card of the HQZ-R57 model.
class Vtl15CmgHQZR57ModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgHQZR57ModuleDescription();
    ~Vtl15CmgHQZR57ModuleDescription() override = default;

private:
    Vtl::HQZR57MeterFileLayoutSDCard m_layout;
    Vtl15CmgHQZR57AnalyzerFeatures m_features;
};

} // namespace Vtl15
