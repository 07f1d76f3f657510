#pragma once

#include "AnalysisColorGrid.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15CwgWidget.h"

namespace Vtl15 {

// The colours of a quantity of the three phases and their total (the powers): four kinds of
// value per column.
// The table edits its own colour set; the analysis-plot options page copies it in and takes
// every change through the set's signalDataChanged(). GUI thread.
class Vtl15CdfAnalysisColorTable4Phase : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfAnalysisColorTable4Phase(QWidget* parent = nullptr);
    ~Vtl15CdfAnalysisColorTable4Phase() override = default;

    void retranslate() override;
    // Shows the colour set in the selectors; reports no change.
    virtual void refresh();

    void setTitle(const QString& title);
    Vtl15CpaPlotMeasure& measure() { return m_measure; }
    const AnalysisColorGrid& grid() const { return m_grid; }
    // The header of a colour column, translated in this class's context.
    void setColumnTitle(int column, const char* text);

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
