/*
 * Bounds marker coordinates before storing them, whether they come from the constructor or a
 * setter.
 */
#include "Vtl15CmgrViewMarker.h"

#include <cmath>

namespace Vtl15 {

namespace {

double bounded(double value)
{
    // NaN needs its own test, as it fails both comparisons and would be returned unchanged. So
    // -0.7 gives -0.5 and 0.7 gives 0.5.
    if (std::isnan(value) || value < -Vtl15CmgrViewMarker::kEdge)
        return -Vtl15CmgrViewMarker::kEdge;
    return value > Vtl15CmgrViewMarker::kEdge ? Vtl15CmgrViewMarker::kEdge : value;
}

} // namespace

Vtl15CmgrViewMarker::Vtl15CmgrViewMarker(double x, double y)
{
    setPosition(x, y);
}

Vtl15CmgrViewMarker::~Vtl15CmgrViewMarker() = default;

void Vtl15CmgrViewMarker::setPosition(double x, double y)
{
    m_position = QPointF(bounded(x), bounded(y));
}

void Vtl15CmgrViewMarker::setX(double x)
{
    m_position.setX(bounded(x));
}

void Vtl15CmgrViewMarker::setY(double y)
{
    m_position.setY(bounded(y));
}

} // namespace Vtl15
