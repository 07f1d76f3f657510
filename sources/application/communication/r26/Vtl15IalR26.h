#pragma once

#include "Vtl15Imo.h"
#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CclR26DataCluster;

// The live screens' adapter of the R26 family: fills the live-presentation models of one
// operation kind from a snapshot of the live handler's data cluster. Called on the GUI thread.
class Vtl15IalR26
{
public:
    virtual ~Vtl15IalR26() = default;
    virtual Status adapt(Vtl15Imo::Operation operation, const Vtl15CclR26DataCluster& cluster) = 0;
};

} // namespace Vtl15
