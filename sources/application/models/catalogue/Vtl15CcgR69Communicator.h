#pragma once

#include "Vtl15CcgR69AnalyzerValidator.h"
#include "Vtl15IcgCommunicator.h"

namespace Vtl15 {
class Vtl15IcgMainModule;
}

namespace Vtl15 {

// The link side of the OQT-R69: its analyzer validator. The device store and the download
// controller come with the model's drivers; until they are connected both answer null, so
// installing the module installs no transports.
class Vtl15CcgR69Communicator : public Vtl15IcgCommunicator
{
public:
    // module is the owning main module (not owned).
    explicit Vtl15CcgR69Communicator(Vtl15IcgMainModule* module);
    ~Vtl15CcgR69Communicator() override = default;

    Vtl15IcgAnalyzerValidator* validator() override { return &m_validator; }
    Vtl15IctStorage* storage() override { return nullptr; }
    Vtl15Icd* documentController() override { return nullptr; }

    Vtl15IcgMainModule* mainModule() const { return m_module; }

private:
    Vtl15CcgR69AnalyzerValidator m_validator;
    Vtl15IcgMainModule* m_module = nullptr;
};

} // namespace Vtl15
