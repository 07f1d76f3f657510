#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR57Settings.h"
#include "Vtl15CcgR57Communicator.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CeimR57ArchImportStrategy.h"
#include "Vtl15CmgR57ModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R57: its description, communicator and settings adapter.
class Vtl15CcgR57MainModule final
    : public MainModuleParts<Vtl15CmgR57ModuleDescription, Vtl15CcgR57Communicator,
                             Vtl15CaaR57Settings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR57MainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR57MainModule() override = default;

    bool isAvailable() const override { return true; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimImportStrategyFactoryOneStrategy<Vtl15CeimR57ArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
