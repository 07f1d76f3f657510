/*
 * Assignment copies the stored type alone, so the target keeps its own parent and signal
 * connections.
 */
#include "Vtl15CpcAnalyzer.h"

namespace Vtl15 {

Vtl15CpcAnalyzer::Vtl15CpcAnalyzer(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpcAnalyzer& Vtl15CpcAnalyzer::operator=(const Vtl15CpcAnalyzer& other)
{
    m_type = other.m_type;
    return *this;
}

} // namespace Vtl15
