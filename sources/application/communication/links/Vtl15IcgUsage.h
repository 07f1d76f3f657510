#pragma once

namespace Vtl15 {

// Root of the controller interfaces a task spooler hands out besides running operations (the
// files controller among them).
class Vtl15IcgUsage
{
public:
    virtual ~Vtl15IcgUsage() = default;
};

} // namespace Vtl15
