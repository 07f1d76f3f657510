#include "Vtl15CcgR64Communicator.h"

namespace Vtl15 {

Vtl15CcgR64Communicator::Vtl15CcgR64Communicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
