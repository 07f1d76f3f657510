/*
 * Holds the three general line colours by position and sends each access by position through one
 * check that logs a bad value; unlike the event styles, positions count from 0 and need no shift.
 */
#include "Vtl15CpaPlotGeneral.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

bool isStyleIndex(int index)
{
    if (index >= 0 && index < Vtl15CpaPlotGeneral::kStyleCount)
        return true;
    qWarning() << "Unhandled value" << index;
    return false;
}

} // namespace

Vtl15CpaPlotGeneral::Vtl15CpaPlotGeneral(QObject* parent)
    : Vtl15Ipg(parent)
{
    // The named accessors rely on this order, so swapping two positions would swap the
    // measurement, event or waveform colours.
    m_styles[0].setColor(QColor(0x9a, 0x9e, 0xa3));
    m_styles[1].setColor(QColor(0x00, 0x00, 0xff));
    m_styles[2].setColor(QColor(0x8a, 0xe1, 0xe9));
}

Vtl15CpaPlotGeneral::Vtl15CpaPlotGeneral(const Vtl15CpaPlotGeneral& other)
    : Vtl15Ipg(other)
{
    assign(other);
}

Vtl15CpaPlotGeneral& Vtl15CpaPlotGeneral::operator=(const Vtl15CpaPlotGeneral& other)
{
    assign(other);
    return *this;
}

void Vtl15CpaPlotGeneral::assign(const Vtl15CpaPlotGeneral& other)
{
    for (size_t i = 0; i < m_styles.size(); ++i)
        m_styles[i].setColor(other.m_styles[i].color());
}

Vtl15CpaPlotMeasurePhaseType Vtl15CpaPlotGeneral::style(int index) const
{
    // Position 3 is already out of range: it is logged and reads position 0.
    return m_styles[static_cast<size_t>(isStyleIndex(index) ? index : 0)];
}

void Vtl15CpaPlotGeneral::setStyle(int index, const Vtl15CpaPlotMeasurePhaseType& style)
{
    if (isStyleIndex(index))
        m_styles[static_cast<size_t>(index)].setColor(style.color());
}

} // namespace Vtl15
