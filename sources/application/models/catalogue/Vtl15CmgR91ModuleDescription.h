#pragma once

#include "DvxR91AnalyzerFeatures.h"
#include "LinuxMeterFileLayoutSDCard.h"
#include "Vtl15CmgR57ModuleDescription.h"

namespace Vtl {

// The identity card of the DVX-R91: built on the R57 description, with the Linux-meter card layout
// and the family's features; the inherited R57 parts are never handed out.
class Vtl15CmgR91ModuleDescription : public Vtl15::Vtl15CmgR57ModuleDescription
{
public:
    Vtl15CmgR91ModuleDescription();
    ~Vtl15CmgR91ModuleDescription() override = default;

private:
    LinuxMeterFileLayoutSDCard m_linuxLayout;
    DvxR91AnalyzerFeatures m_familyFeatures;
};

} // namespace Vtl
