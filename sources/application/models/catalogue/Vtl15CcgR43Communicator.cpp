#include "Vtl15CcgR43Communicator.h"

namespace Vtl15 {

Vtl15CcgR43Communicator::Vtl15CcgR43Communicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
