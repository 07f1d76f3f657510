#include "Vtl15CcgR26kCommunicator.h"

namespace Vtl15 {

Vtl15CcgR26kCommunicator::Vtl15CcgR26kCommunicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
