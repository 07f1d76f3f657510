#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

// The two ways a run of steps passes on its statuses. A run that cannot go on after a failure
// returns at once: `if (const Status status = step(); status != Status_Ok) return status;`.
// A run whose later steps still make sense (each part of a file, each group of a record) goes on
// and reports the first failure: `keepFirstFailure(result, step());`.
inline void keepFirstFailure(Status& result, Status status)
{
    if (result == Status_Ok)
        result = status;
}

} // namespace Vtl15
