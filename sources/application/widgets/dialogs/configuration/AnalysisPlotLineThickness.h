#pragma once

#include "PlotLine.h"
#include "Vtl15CwgWidget.h"
#include "ui_AnalysisPlotLineThickness.h"

// The choice of the analysis plots' line thickness: 1, 2 or 3 points. It edits a line style of
// its own, which the host copies in and out; pressing a button sets the thickness at once.
// GUI thread.
class AnalysisPlotLineThickness : public Vtl15::Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit AnalysisPlotLineThickness(QWidget* parent = nullptr);
    ~AnalysisPlotLineThickness() override = default;

    void retranslate() override;

    // The widget's own line style (the host reads and writes its thickness).
    PlotLine& plotLine() { return m_plotLine; }
    // Checks the button of the thickness: 1 and 3 their own, any other value "2 points".
    void updateButtons();

private:
    Ui_AnalysisPlotLineThickness m_ui{};
    PlotLine m_plotLine;
};
