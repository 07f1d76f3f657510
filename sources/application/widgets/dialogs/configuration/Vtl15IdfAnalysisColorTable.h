#pragma once

#include "AnalysisColorGrid.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15CwgWidget.h"

namespace Vtl15 {

// Base of the colour tables of the analysis-plot options: the grid of colour selectors of a
// table kind, one per column and kind of value, and the button that changes every colour.
// The table edits its own colour set; the analysis-plot options page copies it in and takes
// every change through the set's signalDataChanged(). GUI thread.
class Vtl15IdfAnalysisColorTable : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    ~Vtl15IdfAnalysisColorTable() override = default;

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
    // kind: the table's columns, rows, texts and size; it outlives the table.
    Vtl15IdfAnalysisColorTable(const AnalysisColorTableKind& kind, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    // The header of a colour column, translated in the context.
    void setColumnTitle(int column, const char* context, const char* text);

private:
    Vtl15CpaPlotMeasure m_measure;
    AnalysisColorGrid m_grid;
};

} // namespace Vtl15
