#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR35bSettings.h"
#include "Vtl15CcgR35bCommunicator.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CeimR35bArchImportStrategy.h"
#include "Vtl15CmgR35bModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R35B: its description, communicator and settings adapter.
class Vtl15CcgR35bMainModule final
    : public MainModuleParts<Vtl15CmgR35bModuleDescription, Vtl15CcgR35bCommunicator,
                             Vtl15CaaR35bSettings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR35bMainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR35bMainModule() override = default;

    bool isAvailable() const override { return true; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimImportStrategyFactoryOneStrategy<Vtl15CeimR35bArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
