#pragma once

#include "StatusChain.h"
#include "Vtl15Status.h"

#include <QtCore/QDebug>

#include <exception>

namespace Vtl15 {

// Runs one whole conversion for a link object's thread: Status_NotSet ("null pointer") when what
// it needs is missing, and no exception ever leaves through the status call.
template <typename Conversion>
Status guardedConversion(bool ready, Conversion&& conversion)
{
    if (!ready) {
        qWarning() << "null pointer";
        return Status_NotSet;
    }
    try {
        return conversion();
    } catch (const std::exception& error) {
        qWarning() << "unable to convert analyzer settings:" << error.what();
        return Status_NoResources;
    }
}

} // namespace Vtl15
