/*
 * Creates the header style and, separately, tells whether the screen is large; create() doesn't
 * depend on that answer.
 */
#include "Vtl15CagTableHeaderStyleFactory.h"

#include "Vtl15CagDesktopTableHeaderStyle.h"
#include "Vtl15CagScreenGeometry.h"

namespace Vtl15 {

Vtl15CagTableHeaderStyleFactory::Vtl15CagTableHeaderStyleFactory(GeometryMaker makeGeometry)
    : m_makeGeometry(std::move(makeGeometry))
{
}

Vtl15CagTableHeaderStyleFactory::~Vtl15CagTableHeaderStyleFactory() = default;

std::unique_ptr<Vtl15IagStyle> Vtl15CagTableHeaderStyleFactory::create() const
{
    return std::make_unique<Vtl15CagDesktopTableHeaderStyle>();
}

bool Vtl15CagTableHeaderStyleFactory::fitsScreen() const
{
    // The check for an empty maker matters because calling an empty std::function throws. A maker
    // that returns null also ends up with the real screen's geometry.
    std::unique_ptr<Vtl15IagScreenGeometry> geometry = m_makeGeometry ? m_makeGeometry() : nullptr;
    if (!geometry)
        geometry = std::make_unique<Vtl15CagScreenGeometry>();
    return geometry->isHighResolution();
}

} // namespace Vtl15
