/*
 * Resets, compares and prints the whole-system record by forwarding each call to the inherited
 * m_values, so the rules for keys, default tables and not-a-number floats are kept by that member.
 */
#include "Vtl15CmmR35AggregateValues.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmmR35AggregateValues::Vtl15CmmR35AggregateValues() = default;

Vtl15CmmR35AggregateValues::~Vtl15CmmR35AggregateValues() = default;

void Vtl15CmmR35AggregateValues::clear()
{
    m_values.clear();
}

bool operator==(const Vtl15CmmR35AggregateValues& a, const Vtl15CmmR35AggregateValues& b)
{
    return a.m_values == b.m_values;
}

QDebug operator<<(QDebug debug, const Vtl15CmmR35AggregateValues& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmmR35AggregateValues]";
    record.m_values.print(debug);
    return debug;
}

} // namespace Vtl15
