#pragma once

#include "Vtl15CcdR35.h"
#include "Vtl15CcgR35mAnalyzerValidator.h"
#include "Vtl15CctR35StorageExt.h"
#include "Vtl15IcgCommunicator.h"

namespace Vtl15 {
class Vtl15IcgMainModule;
}

namespace Vtl15 {

// The link side of the OQT-R35M: its analyzer validator and its device store, so that installing
// the module installs the model's USB serial link. It owns the model's download controller.
class Vtl15CcgR35mCommunicator : public Vtl15IcgCommunicator
{
public:
    // module is the owning main module (not owned).
    explicit Vtl15CcgR35mCommunicator(Vtl15IcgMainModule* module);
    ~Vtl15CcgR35mCommunicator() override = default;

    Vtl15IcgAnalyzerValidator* validator() override { return &m_validator; }
    Vtl15IctStorage* storage() override { return &m_storage; }
    Vtl15Icd* documentController() override { return &m_controller; }

    Vtl15IcgMainModule* mainModule() const { return m_module; }

private:
    Vtl15CcgR35mAnalyzerValidator m_validator;
    Vtl15IcgMainModule* m_module = nullptr;
    // Built after the validator with the main module, whose model name it gives its transports.
    Vtl15CctR35StorageExt m_storage;
    // Lives in the thread that installs the modules, whose event loop delivers its sub-tasks.
    Vtl15CcdR35 m_controller;
};

} // namespace Vtl15
