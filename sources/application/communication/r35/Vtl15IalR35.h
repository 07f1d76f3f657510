#pragma once

#include "Vtl15Imo.h"
#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CmlR35;

// What the live screens' adapter of an R35-family model offers the live handler: it turns a copy
// of the point data into the presentation of one kind of view (waveforms to analyzer status).
// Runs on the thread of the request (the GUI thread).
class Vtl15IalR35
{
public:
    virtual ~Vtl15IalR35() = default;
    virtual Status adapt(Vtl15Imo::Operation operation, const Vtl15CmlR35& data) = 0;
};

} // namespace Vtl15
