#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR26kSettings.h"
#include "Vtl15CcgR26kCommunicator.h"
#include "Vtl15CeimR26ImportStrategyFactory.h"
#include "Vtl15CeimR26kArchImportStrategy.h"
#include "Vtl15CmgR26kModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R26K: its description, communicator and settings adapter.
class Vtl15CcgR26kMainModule final
    : public MainModuleParts<Vtl15CmgR26kModuleDescription, Vtl15CcgR26kCommunicator,
                             Vtl15CaaR26kSettings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR26kMainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR26kMainModule() override = default;

    bool isAvailable() const override { return false; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimR26ImportStrategyFactory<Vtl15CeimR26kArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
