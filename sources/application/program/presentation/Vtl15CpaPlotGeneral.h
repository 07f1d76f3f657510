#pragma once

#include "Vtl15CpaPlotMeasurePhaseType.h"
#include "Vtl15Ipg.h"

#include <array>

namespace Vtl15 {

// The three general line styles of the analysis views: measurements (#9a9ea3), events (#0000ff)
// and waveforms (#8ae1e9). The setters copy the given style's colour and are silent.
class Vtl15CpaPlotGeneral : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kStyleCount = 3;

    explicit Vtl15CpaPlotGeneral(QObject* parent = nullptr);
    Vtl15CpaPlotGeneral(const Vtl15CpaPlotGeneral& other);
    ~Vtl15CpaPlotGeneral() override = default;

    // Copies the three colours without a signal.
    Vtl15CpaPlotGeneral& operator=(const Vtl15CpaPlotGeneral& other);
    virtual void assign(const Vtl15CpaPlotGeneral& other);

    // By position 0 (first, measurements), 1 (events), 2 (waveforms); another position logs
    // "Unhandled value" and reads the first (the setter stores nothing).
    Vtl15CpaPlotMeasurePhaseType style(int index) const;
    void setStyle(int index, const Vtl15CpaPlotMeasurePhaseType& style);

    Vtl15CpaPlotMeasurePhaseType measurementsStyle() const { return style(0); }
    void setMeasurementsStyle(const Vtl15CpaPlotMeasurePhaseType& style) { setStyle(0, style); }
    Vtl15CpaPlotMeasurePhaseType eventsStyle() const { return style(1); }
    void setEventsStyle(const Vtl15CpaPlotMeasurePhaseType& style) { setStyle(1, style); }
    Vtl15CpaPlotMeasurePhaseType waveformsStyle() const { return style(2); }
    void setWaveformsStyle(const Vtl15CpaPlotMeasurePhaseType& style) { setStyle(2, style); }

private:
    std::array<Vtl15CpaPlotMeasurePhaseType, kStyleCount> m_styles;
};

} // namespace Vtl15
