#include "Vtl15CcgR35bCommunicator.h"

namespace Vtl15 {

Vtl15CcgR35bCommunicator::Vtl15CcgR35bCommunicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
