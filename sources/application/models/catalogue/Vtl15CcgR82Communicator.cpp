/*
 * Keeps the module pointer and hands the same pointer to m_storage.
 */
#include "Vtl15CcgR82Communicator.h"

namespace Vtl15 {

Vtl15CcgR82Communicator::Vtl15CcgR82Communicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
