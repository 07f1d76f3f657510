#include "Vtl15CcgR57Communicator.h"

namespace Vtl15 {

Vtl15CcgR57Communicator::Vtl15CcgR57Communicator(Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl15
