#pragma once

#include "AnalysisColorGrid.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15CwgWidget.h"

namespace Vtl15 {

// The colours of an energy: the average value of the three phases and their total.
// The table edits its own colour set; the analysis-plot options page copies it in and takes
// every change through the set's signalDataChanged(). GUI thread.
class Vtl15CdfAnalysisColorTableEnergy : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfAnalysisColorTableEnergy(QWidget* parent = nullptr);
    ~Vtl15CdfAnalysisColorTableEnergy() override = default;

    void retranslate() override;
    // Shows the colour set in the selectors; reports no change.
    virtual void refresh();

    void setTitle(const QString& title);
    Vtl15CpaPlotMeasure& measure() { return m_measure; }
    const AnalysisColorGrid& grid() const { return m_grid; }

public slots:
    void slotColorChanged();
    void slotAllColorChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Vtl15CpaPlotMeasure m_measure;
    AnalysisColorGrid m_grid;
};

} // namespace Vtl15
