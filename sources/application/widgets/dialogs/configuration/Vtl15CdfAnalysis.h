#pragma once

#include "Vtl15CpaConfiguration.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfAnalysis.h"

namespace Vtl15 {

// The "Color settings" page of the configuration window: a tree beside an inner stack of the
// graph, general, measurement and event colour pages and the line thickness. It keeps a working
// copy of the analysis configuration, hands each sub-page a copy of its part on every refresh
// (so a reload discards their unsaved edits) and collects the copies into the presenter's
// configuration on Save. The form is built on the first show; before that refresh and
// storeToPresenter do nothing. GUI thread.
class Vtl15CdfAnalysis : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kStackPageCount = 5;
    static constexpr int kGraphColorsRow = 0;
    static constexpr int kLineThicknessRow = 4;

    explicit Vtl15CdfAnalysis(QWidget* parent = nullptr);
    ~Vtl15CdfAnalysis() override = default;

    void retranslate() override;
    virtual void refresh();
    // The working configuration := the presenter's, then refresh.
    void reloadFromPresenter();
    // The sub-pages' copies into the working configuration and on into the presenter's.
    void storeToPresenter();

    Vtl15CpaConfiguration& configuration() { return m_configuration; }
    int currentStackPage() const;
    // Null until the form is built.
    Vtl15CdfAnalysisPlot* plotPage() const { return m_ui.analysisPlot; }
    Vtl15CdfAnalysisGeneral* generalPage() const { return m_ui.analysisGeneral; }
    Vtl15CdfAnalysisMeasurements* measurementsPage() const { return m_ui.analysisMeasurements; }
    Vtl15CdfAnalysisEvents* eventsPage() const { return m_ui.analysisEvents; }
    AnalysisPlotLineThickness* lineThicknessPage() const { return m_ui.analysisPlotLine; }

signals:
    void signalChangePageOnAnalysisStack(int iPage);

public slots:
    void slotItemActivated(QTreeWidgetItem* item);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();

    Vtl15CpaConfiguration m_configuration;
    Ui_Vtl15CdfAnalysis m_ui{};
};

} // namespace Vtl15
