#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR26kxSettings.h"
#include "Vtl15CcgR26kxCommunicator.h"
#include "Vtl15CeimR26ImportStrategyFactory.h"
#include "Vtl15CeimR26kxArchImportStrategy.h"
#include "Vtl15CmgR26kxModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R26Kx: its description, communicator and settings adapter.
class Vtl15CcgR26kxMainModule final
    : public MainModuleParts<Vtl15CmgR26kxModuleDescription, Vtl15CcgR26kxCommunicator,
                             Vtl15CaaR26kxSettings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR26kxMainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR26kxMainModule() override = default;

    bool isAvailable() const override { return false; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimR26ImportStrategyFactory<Vtl15CeimR26kxArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
