#pragma once

#include "PlotLine.h"
#include "Vtl15CpaPlot.h"
#include "Vtl15CpaPlotEvent.h"
#include "Vtl15CpaPlotGeneral.h"
#include "Vtl15CpaPlotMeasurement.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

// The analysis presentation settings of the analysis-configuration presenter: the plot colour
// sets, the general, event and measurement-list colours and the plot line style. Each part is
// constructed with its defaults; changes of the parts are relayed as this group's own signals.
class Vtl15CpaConfiguration : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpaConfiguration(QObject* parent = nullptr);
    Vtl15CpaConfiguration(const Vtl15CpaConfiguration& other);
    ~Vtl15CpaConfiguration() override = default;

    // assign, without a signal.
    Vtl15CpaConfiguration& operator=(const Vtl15CpaConfiguration& other);
    // Copies the plot settings as a whole, then the general, event and measurement parts through
    // their own assign, then the line thickness; emits nothing.
    virtual void assign(const Vtl15CpaConfiguration& other);

    Vtl15CpaPlot& plot() { return m_plot; }
    const Vtl15CpaPlot& plot() const { return m_plot; }
    Vtl15CpaPlotGeneral& plotGeneral() { return m_plotGeneral; }
    const Vtl15CpaPlotGeneral& plotGeneral() const { return m_plotGeneral; }
    Vtl15CpaPlotEvent& plotEvent() { return m_plotEvent; }
    const Vtl15CpaPlotEvent& plotEvent() const { return m_plotEvent; }
    Vtl15CpaPlotMeasurement& plotMeasurement() { return m_plotMeasurement; }
    const Vtl15CpaPlotMeasurement& plotMeasurement() const { return m_plotMeasurement; }
    PlotLine& plotLine() { return m_plotLine; }
    const PlotLine& plotLine() const { return m_plotLine; }

private:
    void bindParts();

    Vtl15CpaPlot m_plot;
    Vtl15CpaPlotGeneral m_plotGeneral;
    Vtl15CpaPlotEvent m_plotEvent;
    Vtl15CpaPlotMeasurement m_plotMeasurement;
    PlotLine m_plotLine;
};

} // namespace Vtl15
