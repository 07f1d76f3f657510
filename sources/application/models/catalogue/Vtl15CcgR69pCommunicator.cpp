#include "Vtl15CcgR69pCommunicator.h"

namespace Vtl15 {

Vtl15CcgR69pCommunicator::Vtl15CcgR69pCommunicator(Vtl15IcgMainModule* module)
    : m_module(module)
{
}

} // namespace Vtl15
