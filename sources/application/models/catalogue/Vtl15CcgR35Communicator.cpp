#include "Vtl15CcgR35Communicator.h"

namespace Vtl15 {

Vtl15CcgR35Communicator::Vtl15CcgR35Communicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
