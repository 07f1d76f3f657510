/*
 * Stores one value range per wire, at the position wireIndex() gives once isIndexedWire() has
 * accepted the wire.
 */
#include "Vtl15CmsR26Current.h"

#include "Vtl15WireIndex.h"

#include <QtCore/QDebug>

namespace Vtl15 {

// All four entries exist from the start, so setRange() only replaces and wireIndex() must stay
// below 4.
Vtl15CmsR26Current::Vtl15CmsR26Current()
    : m_ranges(kWireCount)
{
}

Vtl15CmsR26Current::~Vtl15CmsR26Current() = default;

Vtl15CmsR26ValueRange Vtl15CmsR26Current::range(Wire wire) const
{
    if (!isIndexedWire(wire)) {
        qWarning() << "bad argument, eWire:" << int(wire);
        return Vtl15CmsR26ValueRange();
    }
    return m_ranges.at(wireIndex(wire));
}

void Vtl15CmsR26Current::setRange(Wire wire, const Vtl15CmsR26ValueRange& range)
{
    if (!isIndexedWire(wire)) {
        qWarning() << "bad argument, eWire:" << int(wire);
        return;
    }
    m_ranges[wireIndex(wire)] = range;
}

} // namespace Vtl15
