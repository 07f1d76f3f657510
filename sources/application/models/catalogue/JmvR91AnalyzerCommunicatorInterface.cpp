#include "JmvR91AnalyzerCommunicatorInterface.h"

namespace Vtl {

JmvR91AnalyzerCommunicatorInterface::JmvR91AnalyzerCommunicatorInterface(
    Vtl15::Vtl15IcgMainModule* module)
    : m_module(module)
    , m_storage(module)
{
}

} // namespace Vtl
