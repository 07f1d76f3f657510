#include "Vtl15CcgR69Communicator.h"

namespace Vtl15 {

Vtl15CcgR69Communicator::Vtl15CcgR69Communicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
