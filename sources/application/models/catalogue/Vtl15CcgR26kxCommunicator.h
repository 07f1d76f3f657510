#pragma once

#include "Vtl15CcgR26kxAnalyzerValidator.h"
#include "Vtl15CctR26kxStorage.h"
#include "Vtl15IcgCommunicator.h"

namespace Vtl15 {
class Vtl15IcgMainModule;
}

namespace Vtl15 {

// The link side of the OQT-R26Kx: its analyzer validator and its device store (so that installing
// the module installs the model's links). The download controller is not connected yet and
// answers null.
class Vtl15CcgR26kxCommunicator : public Vtl15IcgCommunicator
{
public:
    // module is the owning main module (not owned).
    explicit Vtl15CcgR26kxCommunicator(Vtl15IcgMainModule* module);
    ~Vtl15CcgR26kxCommunicator() override = default;

    Vtl15IcgAnalyzerValidator* validator() override { return &m_validator; }
    Vtl15IctStorage* storage() override { return &m_storage; }
    Vtl15Icd* documentController() override { return nullptr; }

    Vtl15IcgMainModule* mainModule() const { return m_module; }

private:
    Vtl15CcgR26kxAnalyzerValidator m_validator;
    Vtl15IcgMainModule* m_module = nullptr;
    // Built after the validator with the main module, whose model name it gives its transports.
    Vtl15CctR26kxStorage m_storage;
};

} // namespace Vtl15
