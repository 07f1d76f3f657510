#pragma once

#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15Status.h"

namespace Vtl15 {

// Turns the error code of a refused R35 login answer into the status of the connect operation.
// Stateless.
class Vtl15CegR35ConnectionErrorCodeMapper
{
public:
    virtual ~Vtl15CegR35ConnectionErrorCodeMapper();

    // Invalid argument -5, device locked -44, access denied -43, already connected -50. Any
    // other code logs "invalid error code identifier:" with its name and gives false, status
    // untouched.
    static bool toStatus(Vtl15CmtR35ProtocolConsts::TelegramErrorCode code, Status& status);
};

} // namespace Vtl15
