#pragma once

#include "JmvR91AnalyzerCommunicatorInterface.h"
#include "JmvR91ArchImportStrategy.h"
#include "JmvR91Settings.h"
#include "MainModuleParts.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CmgJmvR91ModuleDescription.h"

namespace Vtl {

// The entry point of the JMV-R91: its description, communicator and settings adapter.
class JmvR91MainModuleComponents final
    : public Vtl15::MainModuleParts<Vtl15CmgJmvR91ModuleDescription,
                                    JmvR91AnalyzerCommunicatorInterface, JmvR91Settings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit JmvR91MainModuleComponents(const Vtl15::Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~JmvR91MainModuleComponents() override = default;

    bool isAvailable() const override { return true; }
    Vtl15::Vtl15IeimImportStrategyFactory* importStrategyFactory() override
    {
        return &m_importStrategies;
    }

private:
    Vtl15::Vtl15CeimImportStrategyFactoryOneStrategy<JmvR91ArchImportStrategy> m_importStrategies;
};

} // namespace Vtl
