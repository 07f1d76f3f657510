#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR26Settings.h"
#include "Vtl15CcgR26Communicator.h"
#include "Vtl15CeimR26ArchImportStrategy.h"
#include "Vtl15CeimR26ImportStrategyFactory.h"
#include "Vtl15CmgR26ModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R26: its description, communicator and settings adapter.
class Vtl15CcgR26MainModule final
    : public MainModuleParts<Vtl15CmgR26ModuleDescription, Vtl15CcgR26Communicator,
                             Vtl15CaaR26Settings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR26MainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR26MainModule() override = default;

    bool isAvailable() const override { return false; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimR26ImportStrategyFactory<Vtl15CeimR26ArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
