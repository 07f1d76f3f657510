#pragma once

#include "DvxR91AnalyzerCommunicatorInterface.h"
#include "DvxR91ArchImportStrategy.h"
#include "DvxR91Settings.h"
#include "MainModuleParts.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CmgR91ModuleDescription.h"

namespace Vtl {

// The entry point of the DVX-R91: its description, communicator and settings adapter.
class DvxR91MainModuleComponents final
    : public Vtl15::MainModuleParts<Vtl15CmgR91ModuleDescription,
                                    DvxR91AnalyzerCommunicatorInterface, DvxR91Settings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit DvxR91MainModuleComponents(const Vtl15::Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~DvxR91MainModuleComponents() override = default;

    bool isAvailable() const override { return true; }
    Vtl15::Vtl15IeimImportStrategyFactory* importStrategyFactory() override
    {
        return &m_importStrategies;
    }

private:
    Vtl15::Vtl15CeimImportStrategyFactoryOneStrategy<DvxR91ArchImportStrategy> m_importStrategies;
};

} // namespace Vtl
