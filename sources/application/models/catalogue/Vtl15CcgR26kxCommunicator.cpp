#include "Vtl15CcgR26kxCommunicator.h"

namespace Vtl15 {

Vtl15CcgR26kxCommunicator::Vtl15CcgR26kxCommunicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
