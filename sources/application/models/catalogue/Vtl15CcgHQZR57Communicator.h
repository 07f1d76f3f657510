#pragma once

#include "CollectHQZR57DataInformation.h"
#include "Vtl15CcgHQZR57AnalyzerValidator.h"
#include "Vtl15CctHQZR57Storage.h"
#include "Vtl15IcgCommunicator.h"

namespace Vtl15 {
class Vtl15IcgMainModule;
}

namespace Vtl15 {

// The link side of the HQZ-R57: its analyzer validator and its device store, so that installing the
// module installs the model's links. It owns the meter's download controller.
class Vtl15CcgHQZR57Communicator : public Vtl15IcgCommunicator
{
public:
    // module is the owning main module (not owned).
    explicit Vtl15CcgHQZR57Communicator(Vtl15IcgMainModule* module);
    ~Vtl15CcgHQZR57Communicator() override = default;

    Vtl15IcgAnalyzerValidator* validator() override { return &m_validator; }
    Vtl15IctStorage* storage() override { return &m_storage; }
    Vtl15Icd* documentController() override { return &m_controller; }

    Vtl15IcgMainModule* mainModule() const { return m_module; }

private:
    Vtl15CcgHQZR57AnalyzerValidator m_validator;
    Vtl15IcgMainModule* m_module = nullptr;
    // Built after the validator with the main module, whose model name it gives its links.
    Vtl15CctHQZR57Storage m_storage;
    // Lives in the thread that installs the modules, whose event loop delivers its sub-tasks.
    Vtl::CollectHQZR57DataInformation m_controller;
};

} // namespace Vtl15
