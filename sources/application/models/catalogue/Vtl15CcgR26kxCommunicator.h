#pragma once

#include "Vtl15CcdR26.h"
#include "Vtl15CcgR26kxAnalyzerValidator.h"
#include "Vtl15CctR26kxStorage.h"
#include "Vtl15IcgCommunicator.h"

namespace Vtl15 {
class Vtl15IcgMainModule;
}

namespace Vtl15 {

// The link side of the OQT-R26Kx: its analyzer validator and its device store (so that installing
// the module installs the model's links). It owns the model's download controller, the R26
// family's one.
class Vtl15CcgR26kxCommunicator : public Vtl15IcgCommunicator
{
public:
    // module is the owning main module (not owned).
    explicit Vtl15CcgR26kxCommunicator(Vtl15IcgMainModule* module);
    ~Vtl15CcgR26kxCommunicator() override = default;

    Vtl15IcgAnalyzerValidator* validator() override { return &m_validator; }
    Vtl15IctStorage* storage() override { return &m_storage; }
    Vtl15Icd* documentController() override { return &m_controller; }

    Vtl15IcgMainModule* mainModule() const { return m_module; }

private:
    Vtl15CcgR26kxAnalyzerValidator m_validator;
    Vtl15IcgMainModule* m_module = nullptr;
    // Built after the validator with the main module, whose model name it gives its transports.
    Vtl15CctR26kxStorage m_storage;
    // Lives in the thread that installs the modules, whose event loop delivers its sub-tasks.
    Vtl15CcdR26 m_controller;
};

} // namespace Vtl15
