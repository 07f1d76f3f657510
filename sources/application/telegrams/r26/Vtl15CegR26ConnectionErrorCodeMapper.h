#pragma once

#include "Vtl15ItgR26.h"
#include "Vtl15Status.h"

namespace Vtl15 {

// Turns the operation status of an R26 status answer to a connection request into a Status. It
// lives with the telegram base, whose enumeration it maps.
class Vtl15CegR26ConnectionErrorCodeMapper
{
public:
    virtual ~Vtl15CegR26ConnectionErrorCodeMapper();

    // WrongParameter, DeviceLocked, AccessDenied and DeviceBusy_Medium give their statuses and
    // true; any other value logs "invalid error code identifier:" with the status's name and
    // gives false, status untouched.
    static bool toStatus(Vtl15ItgR26::OperationStatus operationStatus, Status& status);
};

} // namespace Vtl15
