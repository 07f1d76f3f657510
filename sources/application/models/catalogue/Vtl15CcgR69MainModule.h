#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR69Settings.h"
#include "Vtl15CcgR69Communicator.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CeimR69ArchImportStrategy.h"
#include "Vtl15CmgR69ModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R69: its description, communicator and settings adapter.
class Vtl15CcgR69MainModule final
    : public MainModuleParts<Vtl15CmgR69ModuleDescription, Vtl15CcgR69Communicator,
                             Vtl15CaaR69Settings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR69MainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR69MainModule() override = default;

    bool isAvailable() const override { return true; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimImportStrategyFactoryOneStrategy<Vtl15CeimR69ArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
