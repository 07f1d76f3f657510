#include "Vtl15CcgR18Communicator.h"

namespace Vtl15 {

Vtl15CcgR18Communicator::Vtl15CcgR18Communicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
