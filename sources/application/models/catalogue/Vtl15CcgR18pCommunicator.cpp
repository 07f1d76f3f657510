#include "Vtl15CcgR18pCommunicator.h"

namespace Vtl15 {

Vtl15CcgR18pCommunicator::Vtl15CcgR18pCommunicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
