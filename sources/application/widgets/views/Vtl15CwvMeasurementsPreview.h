#pragma once

#include "MeasureTree.h"
#include "PlotType.h"
#include "ReportAdditionalData.h"
#include "ReportsDataPlot.h"
#include "ReportsEnergyCostThread.h"
#include "Vtl15Averaging.h"
#include "Vtl15CestMeasurementsColumns.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmstAggregateColumnDescriptionRecord.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IwvPreview.h"
#include "ui_Vtl15CwvMeasurementsPreview.h"

#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QModelIndex;

namespace Reports {
class ReportsModelAdditionalDataAdapter;
}

namespace Vtl15 {

class RamSortingCache;
class Vtl15CegrGraph;
class Vtl15CwiPlot;
class ReportsUserGeneratorGui;
class Vtl15CwvMeasurementsPreviewReport50160;
class Vtl15CwvMeasurementsPreviewReportSummarize;
class Vtl15CwvMeasurementsPreviewReportUser;
class Vtl15CegProgress;
class Vtl15CestMeasurementsPoint;
class Vtl15CmaAnalysisContex;
class Vtl15CmaHistoryProjectionEvents;
class Vtl15CmaHistoryProjectionMeasurements;
class Vtl15CmaMeasurementsItemSelectionModel;
class Vtl15CmstAggregateQTableModel;
class Vtl15CwgComboBox;
class Vtl15CwmMeasurmentsPreviewContextMenu;
class Vtl15IeaArchiver;
class Vtl15IestEventsReader;
class Vtl15IestTableReader;
class Vtl15IestWaveformReader;

// The measurements page of an opened analysis: the recorded aggregated quantities as a table
// chosen through a check-box tree and the value, wire, harmonics and prefix options; plots and
// reports start from the selected cells. The analysis window binds it to an archive and listens
// to its signals. GUI thread.
class Vtl15CwvMeasurementsPreview : public Vtl15IwvPreview
{
    Q_OBJECT

public:
    using WaveformReader = QSharedPointer<Vtl15IestWaveformReader>;
    using Columns = QVector<Vtl15CmgValueTypeWithUnit>;

    // Point indexes: the user data, the norm data and the norm data of norms with
    // micro-installation or IEEE 519 parameters.
    static constexpr int kPointUser = Vtl15CestMeasurementsColumns::kPointUser;
    static constexpr int kPointStandard = Vtl15CestMeasurementsColumns::kPointStandard;
    static constexpr int kPointStandardExtended =
        Vtl15CestMeasurementsColumns::kPointStandardExtended;
    // Most columns a time plot or a graphical summary shows.
    static constexpr int kMaxPlotColumns = 24;

    explicit Vtl15CwvMeasurementsPreview(QWidget* parent = nullptr);
    ~Vtl15CwvMeasurementsPreview() override;

    // Binds the page (again) to an opened archive: new projections, the tree of the archive's
    // quantities at the point index and a new table. The kept handle is only held.
    void bindAnalysis(const QSharedPointer<Vtl15CmaAnalysisContex>& context,
                      const WaveformReader& oscillograms,
                      const QSharedPointer<Vtl15IestEventsReader>& events,
                      const WaveformReader& rmsFromOscillograms, const WaveformReader& transients,
                      const WaveformReader& signalling, int pointIndex,
                      const QSharedPointer<QObject>& kept = QSharedPointer<QObject>());
    // Every table reader the page creates shares this cache.
    void setSortingCache(const QSharedPointer<RamSortingCache>& cache);
    const QSharedPointer<RamSortingCache>& sortingCache() const { return m_sortingCache; }

    // The point whose data the page shows: 0 user data; with "Standard" chosen 3 for a norm with
    // micro-installation or IEEE 519 parameters, else 1.
    int aggregationPointIndex() const;
    Vtl15ImaHistoryProjection* historyProjection() const override;
    // Enables the quick summary when a summary with power factors can be made.
    void updateSummaryAction();
    // No user report or summary window of this page is generating.
    bool reportsIdle() const;
    bool isReady() const override;
    MeasureShownUnit measureShownUnit(const Vtl15CmgValueType& valueType) const;

    // The columns of the table for the present tree and options, and whether the waveform marker
    // item is checked.
    QPair<Columns, bool> tableColumns();
    // The averaging of a reader over the checked items (20 for mixed or none).
    Averaging plotAveraging(Averaging additionalAveraging) const;
    // Null for an empty column list.
    std::shared_ptr<Vtl15IestTableReader> createTableReader(const Columns& columns,
                                                            Averaging averaging, int pointIndex,
                                                            const Vtl15CmtDateTimeRange& range);
    // The value types with unit of every column from 1 on that has selected cells.
    QSet<Vtl15CmgValueTypeWithUnit> currentSelection() const;
    // From the time of the first to that of the last selected row.
    Vtl15CmtDateTimeRange selectedRowsRange() const;
    // The time the selected rows stand for: a row is stamped at the end of its interval, so the
    // range begins one row duration before the first selected row's stamp.
    Vtl15CmtDateTimeRange selectedIntervalsRange() const;
    // The time stamp of the lowest selected row of the time column; invalid when the column has no
    // selected row.
    Vtl15CmtDateTime firstSelectedDateTime() const;
    // The automatic load current IL of the TDD evaluation at the main (false) or additional
    // (true) averaging; NaN without data.
    double autoTddCurrent(bool additional);
    void updateTddVisibility(bool standardChecked, bool userChecked);
    void updateTddTexts();
    // The IL values the readers take: the automatic one where "Auto" is chosen.
    double tddCurrentLeft() const;
    double tddCurrentRight() const;

    // Runs the norm report for a scripted run without showing it; true when it was generated.
    bool runStandardReport();
    // Begins in the background the evaluation of the norm report's preselected choice over the
    // bound recording, which the report's dialog takes over when the user accepts that choice.
    void prepareStandardReport();

    // The report header adapter of the recording's point: the GPS position of the reports and of
    // the plot printouts.
    std::unique_ptr<Reports::ReportsModelAdditionalDataAdapter>
    createReportHeaderAdapter(int pointIndex) const;

    bool energyCostAvailable() const;
    // Whether the archive's energy data at the point shown allow an energy cost report.
    bool energyCostDataAvailable() const;

    void retranslate() override;

    // The form's controls, and the tree whose checked items choose the table's quantities.
    const Ui_Vtl15CwvMeasurementsPreview& form() const { return m_ui; }
    MeasureTree* activeTree() const { return m_activeTree; }

signals:
    void signalOpenPlotEvent(const Vtl15::Vtl15CmstSingleEvent& event);
    void signalAggregationDataChanged();

public slots:
    void slotRowsChanged(bool changed) override;
    virtual void slotRowsChanged();
    void slotAllRowsChanged(bool checked);
    void slotUpdateActions();
    void slotPresentationChanged();
    void slotAutoResizeChanged(bool toggled);
    void slotAggregationDataChanged(bool checked);
    void slotSummarize();
    void slotExpandAll();
    void slotCollapseAll();
    void slotTableClicked(const QModelIndex& modelIndex);
    void slotCopyToClipboard();
    void slotHarmonicsDisplayMethodChanged();
    void slotShowRelatedEvents(const QSet<Vtl15::Vtl15CmgValueMacroType>& macroTypes,
                               const Vtl15::Vtl15CmtDateTimeRange& dateTimeRange);
    void slotcomboBoxNorm5131741599(int index);
    void progressStop();
    void slotOpenTimePlot();
    void slotOpenHarmonics();
    void slotOpenInterharmonics();
    void slotOpenReportUser();
    void slotSaveQuickUserCsvReport();
    void slotOpenReport();
    void slotOpenReportEnergyCalculator();
    void slotOpenPlotEventFromLevelPeriod(const Vtl15::Vtl15CmstSingleEvent& event);
    void slotMeasurmentClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The shown tree's viewport: once laid out anew, the panel is fitted to it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The bound archive's point at the index, decoded at its first use after the binding and
    // kept until the next one; null without an archive.
    const Vtl15CestMeasurementsPoint* point(int pointIndex) const;
    // The channels, value kinds, harmonics display and Plt scale the option controls choose.
    Vtl15CestMeasurementsColumns::Options columnOptions() const;

    // The selected columns from 1 on for a time plot, without waveform markers;
    // Message_TooManyValuesSelected when more than kMaxPlotColumns are selected.
    Columns selectedPlotColumns();
    // Reads the columns, grouped by averaging, over the range (moved back by one period) and
    // shows them as a time plot under the title in a plot screen.
    void openDataPlot(const QString& title, const Columns& columns,
                      const std::function<Vtl15CmtDateTimeRange()>& range,
                      const std::function<qint64()>& period);

    // The selected columns of a user report with the time-flags columns they need.
    Columns reportColumns();
    std::shared_ptr<ReportsUserGeneratorGui> userReportGenerator();
    Reports::ReportAdditionalData reportHeader() const;
    // The voltage, current and (when asked) power factor averages of the schema;
    // Message_TooManyValuesSelected beyond kMaxPlotColumns for a plot.
    Columns summaryColumns(bool powerFactors, bool forPlot);
    std::shared_ptr<Vtl15IestTableReader> summaryReader(bool powerFactors);
    bool summaryAvailable(bool powerFactors);

    // The harmonics (true) or interharmonics spectrum of the selection as bars.
    void openSpectrum(bool harmonics);
    // Puts the graph into a plot screen with the report data of the range; the first switch is
    // the window's CSV export. Null without a plot screen.
    Vtl15CwiPlot* showPlot(const QSharedPointer<Vtl15CegrGraph>& graph, const QString& title,
                           PlotType type, const Vtl15CmtDateTimeRange& range, bool firstSwitch);
    Reports::ReportsDataPlot plotReportData(const Vtl15CmtDateTimeRange& range) const;
    // The page's measureShownUnit, for the energy cost calculation.
    ReportsEnergyCostThread::UnitFunction shownUnitFunction() const;

    void retranslateActions();
    void retranslateContent();
    // Puts the option groups above the table into a layout that wraps them into rows.
    void flowOptionGroups();
    // Side by side or one above the other, as the side panel's width holds the buttons' texts.
    void arrangeSidePanelButtons();
    // The side panel as wide as its form gives it, or wider where its groups or the shown tree's
    // widest entry (in the language shown) need more; the buttons arranged again for it.
    void fitSidePanel();
    void updateAggregationControls();
    void onTddAutoToggled(bool left, bool automatic);
    void setActiveTree(MeasureTree* tree);
    void replaceTableModel(Vtl15CmstAggregateQTableModel* model);
    void restoreSelection(const QSet<Vtl15CmgValueTypeWithUnit>& remembered);
    bool allTreeItemsChecked() const;
    const Vtl15IeaArchiver* archive() const;

    Ui_Vtl15CwvMeasurementsPreview m_ui{};
    QAction* m_actionTimePlot = nullptr;
    QAction* m_actionHarmonics = nullptr;
    QAction* m_actionInterharmonics = nullptr;
    QAction* m_actionReportCsv = nullptr;
    QAction* m_actionReportUser = nullptr;
    QAction* m_actionReportNorm = nullptr;
    QAction* m_actionSummarize = nullptr;
    QAction* m_actionEnergyCost = nullptr;
    Vtl15CwmMeasurmentsPreviewContextMenu* m_contextMenu = nullptr;
    std::unique_ptr<Vtl15CwgComboBox> m_flickerNorm;

    QSharedPointer<Vtl15CmaAnalysisContex> m_context;
    WaveformReader m_oscillograms;
    QSharedPointer<Vtl15CmaHistoryProjectionMeasurements> m_measurementsProjection;
    QSharedPointer<Vtl15CmaHistoryProjectionEvents> m_eventsProjection;
    QSharedPointer<Vtl15IestEventsReader> m_events;
    WaveformReader m_rmsFromOscillograms;
    WaveformReader m_transients;
    WaveformReader m_signalling;
    QSharedPointer<QObject> m_kept;
    // The points of the bound archive by point index.
    mutable std::map<int, std::unique_ptr<Vtl15CestMeasurementsPoint>> m_points;
    mutable const Vtl15IeaArchiver* m_pointsArchive = nullptr;

    std::atomic<bool> m_continue{true};

    Vtl15CwvMeasurementsPreviewReportUser* m_reportUser = nullptr;
    Vtl15CwvMeasurementsPreviewReport50160* m_reportNorm = nullptr;
    Vtl15CwvMeasurementsPreviewReportSummarize* m_reportSummarize = nullptr;

    MeasureTree* m_activeTree = nullptr;
    // The side panel's width in the form, the least it has.
    int m_sidePanelWidth = 0;
    MeasureTree* m_standardTree = nullptr;
    MeasureTree* m_userTree = nullptr;

    double m_autoTddLeft;
    double m_autoTddRight;

    QSharedPointer<RamSortingCache> m_sortingCache;

    Vtl15CmstAggregateQTableModel* m_model = nullptr;
    Vtl15CmaMeasurementsItemSelectionModel* m_selection = nullptr;
    QVector<QWidget*> m_lockedControls;
};

} // namespace Vtl15
