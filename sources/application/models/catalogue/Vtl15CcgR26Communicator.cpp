#include "Vtl15CcgR26Communicator.h"

namespace Vtl15 {

Vtl15CcgR26Communicator::Vtl15CcgR26Communicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
