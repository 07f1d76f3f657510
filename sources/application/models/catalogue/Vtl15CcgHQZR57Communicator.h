#pragma once

#include "Vtl15CcgHQZR57AnalyzerValidator.h"
#include "Vtl15IcgCommunicator.h"

namespace Vtl15 {
class Vtl15IcgMainModule;
}

namespace Vtl15 {

// The link side of the HQZ-R57: its analyzer validator. The device store and the download
// controller come with the model's drivers; until they are connected both answer null, so
// installing the module installs no transports.
class Vtl15CcgHQZR57Communicator : public Vtl15IcgCommunicator
{
public:
    // module is the owning main module (not owned).
    explicit Vtl15CcgHQZR57Communicator(Vtl15IcgMainModule* module);
    ~Vtl15CcgHQZR57Communicator() override = default;

    Vtl15IcgAnalyzerValidator* validator() override { return &m_validator; }
    Vtl15IctStorage* storage() override { return nullptr; }
    Vtl15Icd* documentController() override { return nullptr; }

    Vtl15IcgMainModule* mainModule() const { return m_module; }

private:
    Vtl15CcgHQZR57AnalyzerValidator m_validator;
    Vtl15IcgMainModule* m_module = nullptr;
};

} // namespace Vtl15
