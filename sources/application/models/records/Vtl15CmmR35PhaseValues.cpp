/*
 * Resets, compares and prints the values of one wire through the inherited m_values, which applies
 * the key and float rules. The stream operator restores the caller's formatting when it returns.
 */
#include "Vtl15CmmR35PhaseValues.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmmR35PhaseValues::Vtl15CmmR35PhaseValues() = default;

Vtl15CmmR35PhaseValues::~Vtl15CmmR35PhaseValues() = default;

void Vtl15CmmR35PhaseValues::clear()
{
    m_values.clear();
}

bool operator==(const Vtl15CmmR35PhaseValues& a, const Vtl15CmmR35PhaseValues& b)
{
    return a.m_values == b.m_values;
}

QDebug operator<<(QDebug debug, const Vtl15CmmR35PhaseValues& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmmR35PhaseValues]";
    record.m_values.print(debug);
    return debug;
}

} // namespace Vtl15
