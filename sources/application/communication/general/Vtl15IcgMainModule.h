#pragma once

namespace Vtl15 {

class Vtl15IaaSettings;
class Vtl15IcgCommunicator;
class Vtl15IeimImportStrategyFactory;
class Vtl15ImgModuleDescription;

// A model's entry point: created and installed once at start-up by the module factory and kept
// until the process ends. Everything else learns the model's parts from it. Nothing in it
// changes after installation, so the accessors are called from any thread without locks.
class Vtl15IcgMainModule
{
public:
    virtual ~Vtl15IcgMainModule() = default;

    // Installs the communicator (and so the device store's transports); nothing else.
    virtual void install();
    virtual const Vtl15ImgModuleDescription* moduleDescription() const = 0;
    // Null until the model's import strategies exist.
    virtual Vtl15IeimImportStrategyFactory* importStrategyFactory();
    // Null for a model without a link side.
    virtual Vtl15IcgCommunicator* communicator();
    // Null for a model without a settings adapter.
    virtual Vtl15IaaSettings* settings();
    // A constant of the model; nothing in the program consults it.
    virtual bool isAvailable() const;
};

} // namespace Vtl15
