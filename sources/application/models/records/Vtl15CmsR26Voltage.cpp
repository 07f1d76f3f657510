/*
 * Keeps one threshold per wire in a vector of four, addressed through wireIndex() once
 * isIndexedWire() has accepted the wire.
 */
#include "Vtl15CmsR26Voltage.h"

#include "Vtl15WireIndex.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR26Voltage::Vtl15CmsR26Voltage()
    : m_thresholds(kWireCount)
{
    m_group.setValueType(true);
}

Vtl15CmsR26Voltage::~Vtl15CmsR26Voltage() = default;

Vtl15CmsR26VoltageThreshold Vtl15CmsR26Voltage::threshold(Wire wire) const
{
    if (!isIndexedWire(wire)) {
        qWarning() << "bad argument, eWire:" << int(wire);
        return Vtl15CmsR26VoltageThreshold();
    }
    // The check above must come first, since at() needs an index from 0 to 3.
    return m_thresholds.at(wireIndex(wire));
}

void Vtl15CmsR26Voltage::setThreshold(Wire wire, const Vtl15CmsR26VoltageThreshold& threshold)
{
    if (!isIndexedWire(wire)) {
        qWarning() << "bad argument, eWire:" << int(wire);
        return;
    }
    m_thresholds[wireIndex(wire)] = threshold;
}

void Vtl15CmsR26Voltage::setDefaults()
{
    // fill() without a size overwrites the existing elements, so the vector keeps its length of
    // four.
    m_thresholds.fill(Vtl15CmsR26VoltageThreshold());
}

} // namespace Vtl15
