#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaHQZR57Settings.h"
#include "Vtl15CcgHQZR57Communicator.h"
#include "Vtl15CeimHQZR57ArchImportStrategy.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CmgHQZR57ModuleDescription.h"

namespace Vtl15 {

// The entry point of the HQZ-R57: its description, communicator and settings adapter.
class Vtl15CcgHQZR57MainModule final
    : public MainModuleParts<Vtl15CmgHQZR57ModuleDescription, Vtl15CcgHQZR57Communicator,
                             Vtl15CaaHQZR57Settings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgHQZR57MainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgHQZR57MainModule() override = default;

    bool isAvailable() const override { return true; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimImportStrategyFactoryOneStrategy<Vtl15CeimHQZR57ArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
