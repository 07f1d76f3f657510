#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR64Settings.h"
#include "Vtl15CcgR64Communicator.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CeimR64ArchImportStrategy.h"
#include "Vtl15CmgR64ModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R64: its description, communicator and settings adapter.
class Vtl15CcgR64MainModule final
    : public MainModuleParts<Vtl15CmgR64ModuleDescription, Vtl15CcgR64Communicator,
                             Vtl15CaaR64Settings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR64MainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR64MainModule() override = default;

    bool isAvailable() const override { return true; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimImportStrategyFactoryOneStrategy<Vtl15CeimR64ArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
