#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR43Settings.h"
#include "Vtl15CcgR43Communicator.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CeimR43ArchImportStrategy.h"
#include "Vtl15CmgR43ModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R43: its description, communicator and settings adapter.
class Vtl15CcgR43MainModule final
    : public MainModuleParts<Vtl15CmgR43ModuleDescription, Vtl15CcgR43Communicator,
                             Vtl15CaaR43Settings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR43MainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR43MainModule() override = default;

    bool isAvailable() const override { return true; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimImportStrategyFactoryOneStrategy<Vtl15CeimR43ArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
