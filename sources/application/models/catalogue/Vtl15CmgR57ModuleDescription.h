#pragma once

#include "OQTR57MeterFileLayoutSDCard.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR57AnalyzerFeatures.h"

namespace Vtl15 {

// The identity card of the OQT-R57 model.
class Vtl15CmgR57ModuleDescription : public Vtl15CmgModelDescription
{
public:
    Vtl15CmgR57ModuleDescription();
    ~Vtl15CmgR57ModuleDescription() override = default;

protected:
    // A model built on the R57 that names its own identity (the R91 family).
    explicit Vtl15CmgR57ModuleDescription(Row row);

private:
    Vtl::OQTR57MeterFileLayoutSDCard m_layout;
    Vtl15CmgR57AnalyzerFeatures m_features;
};

} // namespace Vtl15
