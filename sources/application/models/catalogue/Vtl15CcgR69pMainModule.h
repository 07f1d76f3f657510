#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR69pSettings.h"
#include "Vtl15CcgR69pCommunicator.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CeimR69pArchImportStrategy.h"
#include "Vtl15CmgR69pModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R69P simulator: its description, communicator and settings adapter.
class Vtl15CcgR69pMainModule final
    : public MainModuleParts<Vtl15CmgR69pModuleDescription, Vtl15CcgR69pCommunicator,
                             Vtl15CaaR69pSettings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR69pMainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR69pMainModule() override = default;

    bool isAvailable() const override { return true; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimImportStrategyFactoryOneStrategy<Vtl15CeimR69pArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
