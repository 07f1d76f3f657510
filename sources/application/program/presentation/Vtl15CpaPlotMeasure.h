#pragma once

#include "Vtl15CpaPlotMeasurePhase.h"
#include "Vtl15Ipg.h"

#include <QtGui/QColor>

#include <array>

namespace Vtl15 {

// The colour set of one plotted quantity: the line styles of its four conductors, by phase bit
// 1 (L1), 2 (L2), 4 (L3), 8 (N or total). The setters emit signalDataChanged(); copying is silent.
class Vtl15CpaPlotMeasure : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kPhaseCount = 4;
    // Lightness factors (Qt's QColor::lighter) of L2, L3 and N against the base colour of L1.
    static constexpr int kLighterL2 = 150;
    static constexpr int kLighterL3 = 50;
    static constexpr int kLighterN = 25;

    explicit Vtl15CpaPlotMeasure(QObject* parent = nullptr);
    Vtl15CpaPlotMeasure(const Vtl15CpaPlotMeasure& other);
    ~Vtl15CpaPlotMeasure() override = default;

    // Copies all sixteen styles without a signal.
    Vtl15CpaPlotMeasure& operator=(const Vtl15CpaPlotMeasure& other);
    virtual void assign(const Vtl15CpaPlotMeasure& other);

    // A copy of a phase's styles; another bit logs "invalid phase" with the value and gives L1's.
    Vtl15CpaPlotMeasurePhase phase(int phaseBit) const;
    // Copies a phase's styles in (another bit: "invalid phase", nothing stored); emits
    // signalDataChanged() in every case.
    void setPhase(int phaseBit, const Vtl15CpaPlotMeasurePhase& phase);
    // L1 gets the colour, L2 its lighter(150), L3 its lighter(50), N its lighter(25), the four
    // sources of a phase alike; emits signalDataChanged().
    void setAllColors(const QColor& color);

private:
    // Slot of a phase bit, or -1.
    static int slotOf(int phaseBit);

    std::array<Vtl15CpaPlotMeasurePhase, kPhaseCount> m_phases;
};

} // namespace Vtl15
