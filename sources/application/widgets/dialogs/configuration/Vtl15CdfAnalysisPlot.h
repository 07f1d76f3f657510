#pragma once

#include "Vtl15CpaPlot.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfAnalysisPlot.h"

#include <array>
#include <functional>

namespace Vtl15 {

class Vtl15CpaPlotMeasure;

// The "Graph colors" page of the colour settings: an inner stack with one page per plotted
// quantity (stack index = the colour settings tree's child index, not the plot code) and a last
// page with the background and grid colours of the analysis graphs. It edits its own copy of the
// plot settings, which the colour settings page replaces and collects as a whole, so codes the
// page does not show pass through unchanged. Every colour table edits its own colour set; each
// change of one collects all 29 sets into the plot settings. The form is built in the
// constructor. GUI thread.
class Vtl15CdfAnalysisPlot : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kStackPageCount = 30;
    static constexpr int kColorTableCount = 29;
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
    // The colour table of a plot code 0 to 28 (its widget "widget_<code + 1>"); null otherwise.
    QWidget* colorTable(int code) const;

public slots:
    // An index outside the stack keeps the shown page.
    void slotChangeCurrentStackIndex(int iIndex);
    void slotColorChanged();
    void slotDataChanged();

public:
    // One colour table of whichever of the table classes, by what the page needs of it.
    struct ColorTable
    {
        QWidget* widget = nullptr;
        std::function<Vtl15CpaPlotMeasure&()> measure;
        std::function<void()> refresh;
        std::function<void(const QString&)> setTitle;
    };

private:
    // By plot code.
    std::array<ColorTable, kColorTableCount> m_tables;
    Vtl15CpaPlot m_plot;
    Ui_Vtl15CdfAnalysisPlot m_ui{};
};

} // namespace Vtl15
