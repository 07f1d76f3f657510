#pragma once

#include "CollectJmvR91DataInformation.h"
#include "JmvR91AnalyzerSpecificSettings.h"
#include "Vtl15CctJmvR91Storage.h"
#include "Vtl15IcgCommunicator.h"

namespace Vtl15 {
class Vtl15IcgMainModule;
}

namespace Vtl {

// The link side of the JMV-R91: its analyzer validator and its device store, so that installing the
// module installs the meter's links. It owns the meter's download controller.
class JmvR91AnalyzerCommunicatorInterface : public Vtl15::Vtl15IcgCommunicator
{
public:
    // module is the owning main module (not owned).
    explicit JmvR91AnalyzerCommunicatorInterface(Vtl15::Vtl15IcgMainModule* module);
    ~JmvR91AnalyzerCommunicatorInterface() override = default;

    Vtl15::Vtl15IcgAnalyzerValidator* validator() override { return &m_validator; }
    Vtl15::Vtl15IctStorage* storage() override { return &m_storage; }
    Vtl15::Vtl15Icd* documentController() override { return &m_controller; }

    Vtl15::Vtl15IcgMainModule* mainModule() const { return m_module; }

private:
    JmvR91AnalyzerSpecificSettings m_validator;
    Vtl15::Vtl15IcgMainModule* m_module = nullptr;
    // Built after the validator with the main module, whose model name it gives its links.
    Vtl15CctJmvR91Storage m_storage;
    // Lives in the thread that installs the modules, whose event loop delivers its sub-tasks.
    CollectJmvR91DataInformation m_controller;
};

} // namespace Vtl
