#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR35Settings.h"
#include "Vtl15CcgR35Communicator.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CeimR35ArchImportStrategy.h"
#include "Vtl15CmgR35ModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R35: its description, communicator and settings adapter.
class Vtl15CcgR35MainModule final
    : public MainModuleParts<Vtl15CmgR35ModuleDescription, Vtl15CcgR35Communicator,
                             Vtl15CaaR35Settings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR35MainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR35MainModule() override = default;

    bool isAvailable() const override { return true; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimImportStrategyFactoryOneStrategy<Vtl15CeimR35ArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
