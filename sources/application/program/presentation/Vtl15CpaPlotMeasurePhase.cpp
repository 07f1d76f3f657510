/*
 * Stores one line style per measure source, at the index of the source minus kSourceMinimum.
 * Reading maps two further codes onto the instantaneous source and replaces an unknown one by the
 * lowest, while writing accepts the plain range only.
 */
#include "Vtl15CpaPlotMeasurePhase.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Sources that read as the instantaneous value: the measured series of waveform and event codes.
constexpr int kSourceWaveform = 252;
constexpr int kSourceOscillogram = 253;

} // namespace

Vtl15CpaPlotMeasurePhase::Vtl15CpaPlotMeasurePhase(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpaPlotMeasurePhase::Vtl15CpaPlotMeasurePhase(const Vtl15CpaPlotMeasurePhase& other)
    : Vtl15Ipg(other)
{
    assign(other);
}

Vtl15CpaPlotMeasurePhase& Vtl15CpaPlotMeasurePhase::operator=(const Vtl15CpaPlotMeasurePhase& other)
{
    assign(other);
    return *this;
}

void Vtl15CpaPlotMeasurePhase::assign(const Vtl15CpaPlotMeasurePhase& other)
{
    for (size_t i = 0; i < m_types.size(); ++i)
        m_types[i] = other.m_types[i];
}

Vtl15CpaPlotMeasurePhaseType Vtl15CpaPlotMeasurePhase::type(int source) const
{
    // Comes before the range check so that the check and the index see the mapped source.
    if (source == kSourceWaveform || source == kSourceOscillogram)
        source = kSourceInstantaneous;
    if (source < kSourceMinimum || source > kSourceInstantaneous) {
        qWarning() << "Invalid MeasureSource:" << source;
        source = kSourceMinimum;
    }
    return m_types[static_cast<size_t>(source - kSourceMinimum)];
}

void Vtl15CpaPlotMeasurePhase::setType(int source, const Vtl15CpaPlotMeasurePhaseType& style)
{
    // The codes 252 and 253 are not mapped here; the style they read is set through
    // kSourceInstantaneous.
    if (source < kSourceMinimum || source > kSourceInstantaneous) {
        qWarning() << "invalid subtype" << source;
        return;
    }
    m_types[static_cast<size_t>(source - kSourceMinimum)] = style;
}

void Vtl15CpaPlotMeasurePhase::setAllColors(const QColor& color)
{
    // Emits no signal of its own; Vtl15CpaPlotMeasure::setAllColors reports the change once, after
    // all four phases are coloured.
    for (Vtl15CpaPlotMeasurePhaseType& style : m_types)
        style.setColor(color);
}

} // namespace Vtl15
