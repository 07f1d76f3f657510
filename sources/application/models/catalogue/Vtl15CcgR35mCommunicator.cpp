#include "Vtl15CcgR35mCommunicator.h"

namespace Vtl15 {

Vtl15CcgR35mCommunicator::Vtl15CcgR35mCommunicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
