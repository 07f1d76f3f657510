/*
 * Keeps the line styles of four conductors, addressed by phase bit from outside and by array slot
 * inside, with slotOf as the one translation between them.
 */
#include "Vtl15CpaPlotMeasure.h"

#include "Vtl15WireIndex.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CpaPlotMeasure::Vtl15CpaPlotMeasure(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpaPlotMeasure::Vtl15CpaPlotMeasure(const Vtl15CpaPlotMeasure& other)
    : Vtl15Ipg(other)
{
    assign(other);
}

Vtl15CpaPlotMeasure& Vtl15CpaPlotMeasure::operator=(const Vtl15CpaPlotMeasure& other)
{
    assign(other);
    return *this;
}

void Vtl15CpaPlotMeasure::assign(const Vtl15CpaPlotMeasure& other)
{
    for (size_t i = 0; i < m_phases.size(); ++i)
        m_phases[i] = other.m_phases[i];
}

int Vtl15CpaPlotMeasure::slotOf(int phaseBit)
{
    // The slot is asked for only after the bit has passed the check, and -1 lets each caller
    // choose its own fallback.
    return isIndexedWire(static_cast<Wire>(phaseBit)) ? wireIndex(static_cast<Wire>(phaseBit)) : -1;
}

Vtl15CpaPlotMeasurePhase Vtl15CpaPlotMeasure::phase(int phaseBit) const
{
    int slot = slotOf(phaseBit);
    if (slot < 0) {
        qWarning() << "invalid phase" << phaseBit;
        slot = 0;
    }
    return m_phases[static_cast<size_t>(slot)];
}

void Vtl15CpaPlotMeasure::setPhase(int phaseBit, const Vtl15CpaPlotMeasurePhase& phase)
{
    const int slot = slotOf(phaseBit);
    if (slot < 0)
        qWarning() << "invalid phase" << phaseBit;
    else
        m_phases[static_cast<size_t>(slot)] = phase;
    emit signalDataChanged();
}

void Vtl15CpaPlotMeasure::setAllColors(const QColor& color)
{
    // QColor::lighter takes a percentage, and a factor below 100 darkens: 50 halves the brightness
    // and 25 quarters it. From a brightness of 200, L3 gets about 100 and N about 50.
    m_phases[0].setAllColors(color);
    m_phases[1].setAllColors(color.lighter(kLighterL2));
    m_phases[2].setAllColors(color.lighter(kLighterL3));
    m_phases[3].setAllColors(color.lighter(kLighterN));
    emit signalDataChanged();
}

} // namespace Vtl15
