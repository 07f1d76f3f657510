#pragma once

#include "Vtl15CpaPlot.h"
#include "Vtl15CwgWidget.h"

class QStackedWidget;
class QTableWidget;

namespace Vtl15 {

// The "Graph colors" page of the colour settings: an inner stack with one page per plotted
// quantity (stack index = the colour settings tree's child index, not the plot code) and a last
// page with the background and grid colours of the analysis graphs. It edits its own copy of the
// plot settings, which the colour settings page replaces and collects as a whole, so codes the
// page does not show pass through unchanged. A page without an editor (the quantity pages, whose
// colour tables this build does not have yet) is never shown: the page starts on the first page
// with one. The form is built in the constructor. GUI thread.
class Vtl15CdfAnalysisPlot : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kStackPageCount = 30;
    static constexpr int kGraphPage = 29;
    static constexpr int kBackgroundRow = 0;
    static constexpr int kGridRow = 1;

    explicit Vtl15CdfAnalysisPlot(QWidget* parent = nullptr);
    ~Vtl15CdfAnalysisPlot() override = default;

    void retranslate() override;
    // Puts the plot settings' background and grid colours into their buttons without writing
    // them back.
    virtual void refresh();

    Vtl15CpaPlot& plot() { return m_plot; }
    const Vtl15CpaPlot& plot() const { return m_plot; }
    int currentStackPage() const;
    // True when inner page index holds an editor.
    bool hasEditor(int index) const;

public slots:
    // An index outside the stack, or of a page without an editor, keeps the shown page.
    void slotChangeCurrentStackIndex(int iIndex);
    void slotColorChanged();

private:
    Vtl15CpaPlot m_plot;
    QStackedWidget* m_stack = nullptr;
    QTableWidget* m_table = nullptr;
};

} // namespace Vtl15
