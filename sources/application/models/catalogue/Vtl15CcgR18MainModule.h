#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR18Settings.h"
#include "Vtl15CcgR18Communicator.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CeimR18ArchImportStrategy.h"
#include "Vtl15CmgR18ModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R18: its description, communicator and settings adapter.
class Vtl15CcgR18MainModule final
    : public MainModuleParts<Vtl15CmgR18ModuleDescription, Vtl15CcgR18Communicator,
                             Vtl15CaaR18Settings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR18MainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR18MainModule() override = default;

    bool isAvailable() const override { return false; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimImportStrategyFactoryOneStrategy<Vtl15CeimR18ArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
