#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR18Settings.h"
#include "Vtl15CcgR18pCommunicator.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CeimR18pArchImportStrategy.h"
#include "Vtl15CmgR18pModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R18P simulator: its description, communicator and settings adapter.
class Vtl15CcgR18pMainModule final
    : public MainModuleParts<Vtl15CmgR18pModuleDescription, Vtl15CcgR18pCommunicator,
                             Vtl15CaaR18Settings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR18pMainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR18pMainModule() override = default;

    bool isAvailable() const override { return false; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimImportStrategyFactoryOneStrategy<Vtl15CeimR18pArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
