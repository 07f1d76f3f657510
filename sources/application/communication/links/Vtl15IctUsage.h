#pragma once

namespace Vtl15 {

// Lets another thread ask a transport (or a device store, for all of its transports) to end its
// running search, open or close early.
class Vtl15IctUsage
{
public:
    virtual ~Vtl15IctUsage() = default;

    virtual void requestTerminate() = 0;
};

} // namespace Vtl15
