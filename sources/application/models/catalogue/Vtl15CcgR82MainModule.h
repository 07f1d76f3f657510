#pragma once

#include "MainModuleParts.h"
#include "Vtl15CaaR82Settings.h"
#include "Vtl15CcgR82Communicator.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CeimR82ArchImportStrategy.h"
#include "Vtl15CmgR82ModuleDescription.h"

namespace Vtl15 {

// The entry point of the OQT-R82: its description, communicator and settings adapter.
class Vtl15CcgR82MainModule final
    : public MainModuleParts<Vtl15CmgR82ModuleDescription, Vtl15CcgR82Communicator,
                             Vtl15CaaR82Settings>
{
public:
    // lookup is handed to the settings adapter (not owned; the program passes its model catalogue).
    explicit Vtl15CcgR82MainModule(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CcgR82MainModule() override = default;

    bool isAvailable() const override { return true; }
    Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return &m_importStrategies; }

private:
    Vtl15CeimImportStrategyFactoryOneStrategy<Vtl15CeimR82ArchImportStrategy> m_importStrategies;
};

} // namespace Vtl15
