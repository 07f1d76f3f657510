#pragma once

namespace Vtl15 {

class Vtl15IcgAnalyzerValidator;
class Vtl15Icd;
class Vtl15IctStorage;

// A model's link side in one bundle: the analyzer validator, the device store with its
// transports and the document controller that downloads the recorded data. Owned by the model's
// main module; the accessors return members. The validator is never null; the store and the
// download controller are null while the model's drivers are not connected to it, and then
// installing the communicator installs nothing.
class Vtl15IcgCommunicator
{
public:
    virtual ~Vtl15IcgCommunicator() = default;

    // Installs the store's transports (once, at start-up, on the GUI thread).
    virtual void install();
    virtual Vtl15IcgAnalyzerValidator* validator() = 0;
    virtual Vtl15IctStorage* storage() = 0;
    virtual Vtl15Icd* documentController() = 0;
};

} // namespace Vtl15
