/*
 * Keeps the main module pointer and gives the same pointer to the storage.
 */
#include "Vtl15CcgHQZR57Communicator.h"

namespace Vtl15 {

Vtl15CcgHQZR57Communicator::Vtl15CcgHQZR57Communicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
