#pragma once

#include "DvxR91psAnalyzerCommunicatorInterface.h"
#include "DvxR91psArchImportStrategy.h"
#include "DvxR91psSettings.h"
#include "MainModuleParts.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CmgR91psModuleDescription.h"

namespace Vtl {

// The entry point of the DVX-R91-PS: its description, communicator and settings adapter.
class DvxR91psMainModuleComponents final
    : public Vtl15::MainModuleParts<Vtl15CmgR91psModuleDescription,
                                    DvxR91psAnalyzerCommunicatorInterface, DvxR91psSettings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit DvxR91psMainModuleComponents(const Vtl15::Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~DvxR91psMainModuleComponents() override = default;

    bool isAvailable() const override { return true; }
    Vtl15::Vtl15IeimImportStrategyFactory* importStrategyFactory() override
    {
        return &m_importStrategies;
    }

private:
    Vtl15::Vtl15CeimImportStrategyFactoryOneStrategy<DvxR91psArchImportStrategy> m_importStrategies;
};

} // namespace Vtl
