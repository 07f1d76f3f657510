#pragma once

#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15Status.h"

namespace Vtl15 {

// What the registered-analyzers codec needs of the list it writes and fills; the application's
// registered-analyzer list implements it. Used on the list's own thread.
class Vtl15IsxgRegisteredDevices
{
public:
    virtual ~Vtl15IsxgRegisteredDevices() = default;

    virtual int count() const = 0;
    // A copy of the analyzer at the index.
    virtual Vtl15CmgAnalyzerUnit device(int index) const = 0;
    // Empties the list.
    virtual void clear() = 0;
    // Appends the analyzer; Status_AlreadyExists (nothing added) when an analyzer of the same
    // module identifier and serial number is listed.
    virtual Status add(const Vtl15CmgAnalyzerUnit& unit) = 0;
};

} // namespace Vtl15
