#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR35mSettings.h"
#include "Vtl15CcgR35mCommunicator.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CeimR35mArchImportStrategy.h"
#include "Vtl15CmgR35mModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R35M: its description, communicator and settings adapter.
class Vtl15CcgR35mMainModule final
    : public MainModuleParts<Vtl15CmgR35mModuleDescription, Vtl15CcgR35mCommunicator,
                             Vtl15CaaR35mSettings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR35mMainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR35mMainModule() override = default;

    bool isAvailable() const override { return true; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimImportStrategyFactoryOneStrategy<Vtl15CeimR35mArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
