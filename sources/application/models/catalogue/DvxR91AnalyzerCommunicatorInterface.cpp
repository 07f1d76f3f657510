#include "DvxR91AnalyzerCommunicatorInterface.h"

namespace Vtl {

DvxR91AnalyzerCommunicatorInterface::DvxR91AnalyzerCommunicatorInterface(
    Vtl15::Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl
