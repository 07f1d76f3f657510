/*
 * Implements copying for a one-colour style: the copy constructor takes the colour directly, while
 * operator= goes through the virtual assign(), so an override in a subclass also runs for a plain
 * assignment; neither emits a signal.
 */
#include "Vtl15CpaPlotMeasurePhaseType.h"

namespace Vtl15 {

Vtl15CpaPlotMeasurePhaseType::Vtl15CpaPlotMeasurePhaseType(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpaPlotMeasurePhaseType::Vtl15CpaPlotMeasurePhaseType(const QColor& color, QObject* parent)
    : Vtl15Ipg(parent)
    , m_color(color)
{
}

Vtl15CpaPlotMeasurePhaseType::Vtl15CpaPlotMeasurePhaseType(
    const Vtl15CpaPlotMeasurePhaseType& other)
    : Vtl15Ipg(other)
    , m_color(other.m_color)
{
}

Vtl15CpaPlotMeasurePhaseType&
Vtl15CpaPlotMeasurePhaseType::operator=(const Vtl15CpaPlotMeasurePhaseType& other)
{
    assign(other);
    return *this;
}

void Vtl15CpaPlotMeasurePhaseType::assign(const Vtl15CpaPlotMeasurePhaseType& other)
{
    m_color = other.m_color;
}

} // namespace Vtl15
