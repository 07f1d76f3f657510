#include "DvxR91psAnalyzerCommunicatorInterface.h"

namespace Vtl {

DvxR91psAnalyzerCommunicatorInterface::DvxR91psAnalyzerCommunicatorInterface(
    Vtl15::Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl
