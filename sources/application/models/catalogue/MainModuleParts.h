#pragma once

#include "Vtl15IcgMainModule.h"

namespace Vtl15 {

class Vtl15IasAnalyzerLookup;

// The members every main module holds, in their construction order: the model's description,
// its communicator (given the module) and its settings adapter (given the program's model
// catalogue, through which the adapters' converters find the analyzer a section is meant for).
// The accessors hand out the members: never null, no transfer of ownership.
template <typename Description, typename Communicator, typename Settings>
class MainModuleParts : public Vtl15IcgMainModule
{
public:
    const Vtl15ImgModuleDescription* moduleDescription() const override { return &m_description; }
    Vtl15IcgCommunicator* communicator() override { return &m_communicator; }
    Vtl15IaaSettings* settings() override { return &m_settings; }

protected:
    explicit MainModuleParts(const Vtl15IasAnalyzerLookup* lookup)
        : m_communicator(this)
        , m_settings(lookup)
    {
    }

private:
    Description m_description;
    Communicator m_communicator;
    Settings m_settings;
};

} // namespace Vtl15
