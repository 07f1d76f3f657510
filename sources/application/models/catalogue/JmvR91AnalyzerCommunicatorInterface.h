#pragma once

#include "JmvR91AnalyzerSpecificSettings.h"
#include "Vtl15IcgCommunicator.h"

namespace Vtl15 {
class Vtl15IcgMainModule;
}

namespace Vtl {

// The link side of the JMV-R91: its analyzer validator. The device store and the download
// controller come with the model's drivers; until they are connected both answer null, so
// installing the module installs no transports.
class JmvR91AnalyzerCommunicatorInterface : public Vtl15::Vtl15IcgCommunicator
{
public:
    // module is the owning main module (not owned).
    explicit JmvR91AnalyzerCommunicatorInterface(Vtl15::Vtl15IcgMainModule* module);
    ~JmvR91AnalyzerCommunicatorInterface() override = default;

    Vtl15::Vtl15IcgAnalyzerValidator* validator() override { return &m_validator; }
    Vtl15::Vtl15IctStorage* storage() override { return nullptr; }
    Vtl15::Vtl15Icd* documentController() override { return nullptr; }

    Vtl15::Vtl15IcgMainModule* mainModule() const { return m_module; }

private:
    JmvR91AnalyzerSpecificSettings m_validator;
    Vtl15::Vtl15IcgMainModule* m_module = nullptr;
};

} // namespace Vtl
