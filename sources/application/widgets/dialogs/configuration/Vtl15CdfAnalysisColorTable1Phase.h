#pragma once

#include "AnalysisColorGrid.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15CwgWidget.h"

namespace Vtl15 {

// The colours of a quantity measured on one conductor (frequency): the four kinds of value of
// column "Phase 1".
// The table edits its own colour set; the analysis-plot options page copies it in and takes
// every change through the set's signalDataChanged(). GUI thread.
class Vtl15CdfAnalysisColorTable1Phase : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfAnalysisColorTable1Phase(QWidget* parent = nullptr);
    ~Vtl15CdfAnalysisColorTable1Phase() override = default;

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
