/*
 * Keeps one process-wide pointer in an atomic that starts as null, so installed can be called
 * before anything was set; nothing is owned.
 */
#include "Vtl15IcsPointSchemas.h"

#include <atomic>

namespace Vtl15 {

namespace {

std::atomic<const Vtl15IcsPointSchemas*>& registered()
{
    static std::atomic<const Vtl15IcsPointSchemas*> object{nullptr};
    return object;
}

} // namespace

const Vtl15IcsPointSchemas* Vtl15IcsPointSchemas::installed()
{
    return registered().load();
}

void Vtl15IcsPointSchemas::setInstalled(const Vtl15IcsPointSchemas* schemas)
{
    registered().store(schemas);
}

} // namespace Vtl15
