/*
 * Shows the recorded values of the bound archive as a table and builds plots and reports from the
 * selected columns and rows. bindAnalysis() must come first: it creates the projections and fills
 * a measure tree. Changes of the tree, check boxes, wires, units or TDD currents end in
 * slotRowsChanged(), which reads the controls, opens a table reader, replaces the model and
 * restores the selection; slotUpdateActions() then enables the actions that have values to work
 * on. Plots go out through showPlot(), and m_continue carries the user's cancel to the code that
 * reads their data.
 */
#include "Vtl15CwvMeasurementsPreview.h"

#include "AggregateTableReaders.h"
#include "ArchiveEntryNames.h"
#include "AutoTddCurrent.h"
#include "FlowLayout.h"
#include "HarmonicsSpectrum.h"
#include "RamSortingCache.h"
#include "ReportsDataPlot.h"
#include "ReportsModelAdditionalDataAdapter.h"
#include "ReportsUserGeneratorGui.h"
#include "TreeWidth.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CarPlot.h"
#include "Vtl15CdaSelectedEvents.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CegTextFormater.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CegrGraphAnalysisHarmonics.h"
#include "Vtl15CegrGraphAnalysisTimeplot.h"
#include "Vtl15CegrSeriesGraph.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CestDateTimePlotThread.h"
#include "Vtl15CestEventsMarkedReader.h"
#include "Vtl15CestMeasurementsColumns.h"
#include "Vtl15CestMeasurementsPoint.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmaAggregatedDataSummarizeCalculated.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmaHistoryProjectionEvents.h"
#include "Vtl15CmaHistoryProjectionMeasurements.h"
#include "Vtl15CmaMeasurementsItemSelectionModel.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CmstAggregatedBoundedDataPlotModel.h"
#include "Vtl15CmstAggregatedPlotData.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CmstEventsQTableModel.h"
#include "Vtl15CmstOscillogramPlotModel.h"
#include "Vtl15CmstRowOverviewFile.h"
#include "Vtl15CpaConfiguration.h"
#include "Vtl15CpaPlot.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15Cpc.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwgWireSelector.h"
#include "Vtl15CwgpCompositePlotMarkers.h"
#include "Vtl15CwgrGraphDetails.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwiReportEnergyCost.h"
#include "Vtl15CwmMeasurmentsPreviewContextMenu.h"
#include "Vtl15CwvMeasurementsPreviewReport50160.h"
#include "Vtl15CwvMeasurementsPreviewReportSummarize.h"
#include "Vtl15CwvMeasurementsPreviewReportUser.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15IestASchema.h"
#include "Vtl15IestEventsReader.h"
#include "Vtl15IestTableReader.h"
#include "Vtl15IestWaveformReader.h"
#include "Vtl15IwvPlotScreens.h"
#include "Vtl15IwvReportScreens.h"
#include "Vtl15MeasureType.h"
#include "Vtl15NumericUtilities.h"
#include "WorkerThreadRunner.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QtNumeric>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>

namespace Vtl15 {

namespace {

// The Plt item that carries the Russian flicker norm chooser.
constexpr Averaging kPltChooserAveraging = Averaging_120min;
// The display unit of a value as stored.
constexpr MeasureShownUnit kUnitStored = 0;
// comboBox_harmonics indexes.
constexpr int kHarmonicsAbsolute = Vtl15CestMeasurementsColumns::kHarmonicsAbsolute;
constexpr int kHarmonicsRelativeH01 = Vtl15CestMeasurementsColumns::kHarmonicsRelativeH01;
constexpr int kHarmonicsRelativeRms = Vtl15CestMeasurementsColumns::kHarmonicsRelativeRms;
// The flicker norm choices.
constexpr int kFlickerGost13109 = 0;
constexpr int kFlickerGost51317 = 1;
// Analyzer types whose recordings hold no user data.
constexpr int kNoUserDataTypes[] = {0, 16, 9};
// Extra pixels of the harmonics combo box's popup.
constexpr int kHarmonicsPopupExtraPx = 16;
// The waveform-marker mode of the table model by point index, when the marker item is checked.
constexpr int kMarkerModeByPoint[] = {2, 1, 1, 1, 3};
// The text of a cell without a value.
const QString kNoValue = QStringLiteral("---");

// The quantities of the harmonics spectrum, in their order.
constexpr quint8 kHarmonicsSpectrumTypes[] = {MTVoltageHarmonics, MTCurrentHarmonics, MTPHarmonics,
                                              MTQHarmonics, MTAngleBetweenHarmonics};
// The spectrum modes relative to h01 and to RMS: 1, 2 for harmonics, 3, 4 for interharmonics.
constexpr int kInterharmonicModeOffset = 2;
// Most cells the clipboard takes.
constexpr qint64 kClipboardCellLimit = 1000000;
// Progress of a time plot: flags and steps per averaging group; polling of its reader threads.
constexpr uint kPlotProgressFlags = 30;
// Each averaging group of a time plot takes 100 steps: with three groups the maximum is 300, and
// the second group, index 1, stands at 150 when its thread reports 50.
constexpr int kProgressPerGroup = 100;
constexpr unsigned long kPlotPollMs = 300;
const PlotType kTimePlotType(PlotType::TimePlot);

const QString kIconTimePlot =
    QStringLiteral(":/pixmaps/modules/analysis/menu/icon_plot_timeplot.png");
const QString kIconHarmonics =
    QStringLiteral(":/pixmaps/modules/analysis/menu/icon_plot_harmonics.png");
const QString kIconInterharmonics =
    QStringLiteral(":/pixmaps/modules/analysis/menu/icon_plot_interharmonics.png");
const QString kIconReport = QStringLiteral(":/pixmaps/modules/analysis/menu/report.png");
const QString kIconReportNorm =
    QStringLiteral(":/pixmaps/modules/analysis/menu/icon_report_norm.png");
const QString kIconSummarize = QStringLiteral(":/pixmaps/modules/analysis/menu/icon_summarize.png");
const QString kIconEnergyCost =
    QStringLiteral(":/pixmaps/modules/analysis/menu/icon_report_energy_calculator.png");
const QString kLeftAlignedStyle = QStringLiteral("Text-align:left");

bool isHarmonicType(quint8 type)
{
    // A range test: it holds as long as the harmonic types stay together between these two in the
    // enumeration. A type put between them would count as harmonic in slotUpdateActions() and
    // could switch on the spectrum action.
    return type >= MTVoltageHarmonics && type <= MTQHarmonics;
}

bool isInterharmonicType(quint8 type)
{
    // Compares with the two codes themselves, so the order of the enumeration does not matter
    // here.
    return type == MTVoltageInterharmonics || type == MTCurrentInterharmonics;
}

// The same stored quantity: measure type, channel, value kind and the alternate flag.
bool sameStoredType(const Vtl15CmgValueType& a, const Vtl15CmgValueType& b)
{
    // Averaging and unit take no part in the comparison; openDataPlot() compares the averaging
    // itself and works the unit out anew. The harmonic order does count, so two orders of one
    // channel are different quantities.
    return a.measureType() == b.measureType() && a.channel() == b.channel()
        && a.value() == b.value() && a.harmonicOrder() == b.harmonicOrder()
        && a.alternate() == b.alternate();
}

// Line colours of a time plot, by the line's position.
QColor plotColour(int index)
{
    static const QColor kColours[] = {Qt::blue,     Qt::red,     Qt::darkGreen,  Qt::magenta,
                                      Qt::darkCyan, Qt::darkRed, Qt::darkYellow, Qt::black};
    // The colours repeat after eight lines: index 8 is blue again. The index must not be negative,
    // since the remainder would then lie before the array.
    return kColours[index % int(std::size(kColours))];
}

int plotPenWidth(bool print)
{
    return print ? 1 : 2;
}

std::shared_ptr<Vtl15IestWaveformReader>
sharedWaveforms(const Vtl15CwvMeasurementsPreview::WaveformReader& source)
{
    if (!source)
        return nullptr;
    // The deleter does nothing but hold a copy of the QSharedPointer, so the reader lives at least
    // as long as the last std::shared_ptr made here and is deleted by its QSharedPointer alone. A
    // plain std::shared_ptr on the raw pointer would delete it a second time.
    return std::shared_ptr<Vtl15IestWaveformReader>(source.data(),
                                                    [source](Vtl15IestWaveformReader*) {});
}

MeasureTree* newTree()
{
    // The caller owns the tree: the page deletes its two trees in the destructor and the one it
    // replaces in bindAnalysis().
    return new MeasureTree(
        nullptr, [](quint8 averaging) { return Vtl15CegValueTypeNamer::averagingText(averaging); });
}

} // namespace

// Builds the page with two unfilled trees and no model. Settings made here may emit signals that
// reach slotRowsChanged(); it returns early as long as no projection is bound, so the table is
// first built by bindAnalysis(). The automatic TDD currents start as invalid values until an
// archive supplies them.
Vtl15CwvMeasurementsPreview::Vtl15CwvMeasurementsPreview(QWidget* parent)
    : Vtl15IwvPreview(parent)
    , m_autoTddLeft(invalidDouble())
    , m_autoTddRight(invalidDouble())
{
    m_ui.setupUi(this);
    // The form's own width, read before fitSidePanel() fixes the panel to another one; it stays
    // the lower bound for later widths.
    m_sidePanelWidth = m_ui.widget_1->maximumWidth();
    flowOptionGroups();
    // The menu's select and copy keys belong to the table: elsewhere on the page they keep their
    // own meaning.
    m_contextMenu = new Vtl15CwmMeasurmentsPreviewContextMenu(m_ui.m_measurementsTableView);
    // This combo box is put into no layout here: it keeps the list and the chosen norm, while the
    // chooser the user sees is made in retranslateContent() and shares its model.
    m_flickerNorm = std::make_unique<Vtl15CwgComboBox>();
    m_reportUser = new Vtl15CwvMeasurementsPreviewReportUser(this);
    m_reportNorm = new Vtl15CwvMeasurementsPreviewReport50160(this);
    m_reportSummarize = new Vtl15CwvMeasurementsPreviewReportSummarize(this);

    m_actionTimePlot = new QAction(QIcon(kIconTimePlot), QString(), m_ui.toolButton_Plot);
    m_actionHarmonics = new QAction(QIcon(kIconHarmonics), QString(), m_ui.toolButton_Plot);
    m_actionInterharmonics =
        new QAction(QIcon(kIconInterharmonics), QString(), m_ui.toolButton_Plot);
    m_actionReportCsv = new QAction(QIcon(kIconReport), QString(), m_ui.toolButton_Report);
    m_actionReportUser = new QAction(QIcon(kIconReport), QString(), m_ui.toolButton_Report);
    m_actionReportNorm = new QAction(QIcon(kIconReportNorm), QString(), m_ui.toolButton_Report);
    m_actionSummarize = new QAction(QIcon(kIconSummarize), QString(), m_ui.toolButton_Report);
    m_actionEnergyCost = new QAction(QIcon(kIconEnergyCost), QString(), m_ui.toolButton_Report);
    // The spectrum actions stay off until slotUpdateActions() finds a harmonic or interharmonic
    // value in the selection.
    m_actionHarmonics->setEnabled(false);
    m_actionInterharmonics->setEnabled(false);
    m_ui.toolButton_Plot->addActions({m_actionTimePlot, m_actionHarmonics, m_actionInterharmonics});
    m_ui.toolButton_Report->addActions({m_actionReportNorm, m_actionReportCsv, m_actionReportUser,
                                        m_actionEnergyCost, m_actionSummarize});
    retranslateActions();

    // slotRowsChanged is overloaded, so the cast names the version without arguments; the state
    // the signal carries is dropped, since the slot reads the controls itself.
    for (QCheckBox* box :
         {m_ui.checkBox_min, m_ui.checkBox_max, m_ui.checkBox_inst, m_ui.checkBox_avg})
        connect(box, &QCheckBox::toggled, this,
                static_cast<void (Vtl15CwvMeasurementsPreview::*)()>(
                    &Vtl15CwvMeasurementsPreview::slotRowsChanged));
    connect(m_contextMenu, &Vtl15CwmMeasurmentsPreviewContextMenu::signalAutoResizeChanged, this,
            &Vtl15CwvMeasurementsPreview::slotAutoResizeChanged);
    connect(m_contextMenu, &Vtl15CwmMeasurmentsPreviewContextMenu::signalSelectAll,
            m_ui.m_measurementsTableView, &QAbstractItemView::selectAll);
    connect(m_contextMenu, &Vtl15CwmMeasurmentsPreviewContextMenu::signalCopyToClipboard, this,
            &Vtl15CwvMeasurementsPreview::slotCopyToClipboard);
    connect(m_ui.wireSelector, &Vtl15CwgWireSelector::signalWireSelectionChanged, this,
            static_cast<void (Vtl15CwvMeasurementsPreview::*)()>(
                &Vtl15CwvMeasurementsPreview::slotRowsChanged));
    for (QComboBox* box : {m_ui.comboBox_prefix_energy, m_ui.comboBox_prefix_power})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                static_cast<void (Vtl15CwvMeasurementsPreview::*)()>(
                    &Vtl15CwvMeasurementsPreview::slotRowsChanged));
    connect(m_actionTimePlot, &QAction::triggered, this,
            &Vtl15CwvMeasurementsPreview::slotOpenTimePlot);
    connect(m_actionHarmonics, &QAction::triggered, this,
            &Vtl15CwvMeasurementsPreview::slotOpenHarmonics);
    connect(m_actionInterharmonics, &QAction::triggered, this,
            &Vtl15CwvMeasurementsPreview::slotOpenInterharmonics);
    connect(m_actionReportNorm, &QAction::triggered, this,
            &Vtl15CwvMeasurementsPreview::slotOpenReport);
    connect(m_actionReportUser, &QAction::triggered, this,
            &Vtl15CwvMeasurementsPreview::slotOpenReportUser);
    connect(m_actionReportCsv, &QAction::triggered, this,
            &Vtl15CwvMeasurementsPreview::slotSaveQuickUserCsvReport);
    connect(m_actionEnergyCost, &QAction::triggered, this,
            &Vtl15CwvMeasurementsPreview::slotOpenReportEnergyCalculator);
    connect(m_actionSummarize, &QAction::triggered, this,
            &Vtl15CwvMeasurementsPreview::slotSummarize);
    connect(m_ui.m_measurementsTableView, &QAbstractItemView::clicked, this,
            &Vtl15CwvMeasurementsPreview::slotTableClicked);
    connect(m_ui.comboBox_harmonics, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwvMeasurementsPreview::slotHarmonicsDisplayMethodChanged);
    // A change of choice emits toggled twice, once from the button that goes off and once from the
    // one that comes on; slotAggregationDataChanged() acts on the second kind alone.
    for (QRadioButton* button :
         {m_ui.radioButton_aggregationData_standard, m_ui.radioButton_aggregationData_user,
          m_ui.radioButton_aggregationData_all})
        connect(button, &QRadioButton::toggled, this,
                &Vtl15CwvMeasurementsPreview::slotAggregationDataChanged);
    connect(m_ui.checkBox_selectAll, &QCheckBox::toggled, this,
            &Vtl15CwvMeasurementsPreview::slotAllRowsChanged);
    connect(m_ui.expandAllButton, &QPushButton::clicked, this,
            &Vtl15CwvMeasurementsPreview::slotExpandAll);
    connect(m_ui.collapseAllButton, &QPushButton::clicked, this,
            &Vtl15CwvMeasurementsPreview::slotCollapseAll);

    m_standardTree = newTree();
    m_userTree = newTree();
    for (MeasureTree* tree : {m_standardTree, m_userTree})
        connect(tree->treeWidget(), &QTreeWidget::itemClicked, this,
                &Vtl15CwvMeasurementsPreview::slotMeasurmentClicked);
    setActiveTree(aggregationPointIndex() == kPointUser ? m_userTree : m_standardTree);

    m_ui.expandAllButton->setStyleSheet(kLeftAlignedStyle);
    m_ui.collapseAllButton->setStyleSheet(kLeftAlignedStyle);
    m_ui.checkBox_selectAll->setChecked(true);
    m_ui.radioButton_aggregationData_all->hide();
    m_ui.m_measurementsTableView->installEventFilter(m_contextMenu);

    m_lockedControls = {m_ui.toolButton_Plot,
                        m_ui.toolButton_Report,
                        m_ui.radioButton_aggregationData_standard,
                        m_ui.radioButton_aggregationData_user,
                        m_ui.radioButton_aggregationData_all,
                        m_ui.comboBox_harmonics,
                        m_ui.wireSelector,
                        m_ui.checkBox_newWindow,
                        m_ui.checkBox_selectAll,
                        m_ui.widget_measurementsTypes,
                        m_ui.m_measurementsTableView};
    // The progress manager is given each control by raw pointer, so the destructor takes the same
    // list back out while the widgets still exist. A control added to m_lockedControls is covered
    // by both loops.
    Vtl15CegProgressManager* progress = Vtl15CegProgressManager::instance();
    for (QWidget* control : m_lockedControls)
        progress->addLockedWidget(control);

    // The lambdas add the side that the shared handler needs: true is left, for the main
    // averaging; false is right, for the additional one.
    connect(m_ui.TDD_autoRadiobutton_left, &QRadioButton::toggled, this,
            [this](bool checked) { onTddAutoToggled(true, checked); });
    connect(m_ui.TDD_autoRadiobutton_right, &QRadioButton::toggled, this,
            [this](bool checked) { onTddAutoToggled(false, checked); });
    m_ui.TDD_userValue_left->setEnabled(false);
    m_ui.TDD_userValue_right->setEnabled(false);

    // The popup's width is taken from the box as it stands now and does not follow later changes
    // of the box.
    m_ui.comboBox_harmonics->view()->setFixedWidth(m_ui.comboBox_harmonics->width()
                                                   + kHarmonicsPopupExtraPx);
    m_ui.comboBox_prefix_energy->view()->setFixedWidth(m_ui.comboBox_prefix_energy->width());
    m_ui.comboBox_prefix_power->view()->setFixedWidth(m_ui.comboBox_prefix_power->width());
    slotAutoResizeChanged(true);
    Vtl15CesStyler::instance()->applyStyleSheet(this);
    // Last, because the style sheet applied just before can change size hints and group frames,
    // from which the arrangement of the buttons is computed.
    arrangeSidePanelButtons();
}

Vtl15CwvMeasurementsPreview::~Vtl15CwvMeasurementsPreview()
{
    // The model goes first, while the table view still exists: it is taken out of the view and
    // then deleted. The controls are unregistered here too, since the child widgets themselves are
    // destroyed only later, by the QWidget base.
    replaceTableModel(nullptr);
    Vtl15CegProgressManager* progress = Vtl15CegProgressManager::instance();
    for (QWidget* control : m_lockedControls)
        progress->removeLockedWidget(control);
    m_sortingCache.reset();
    delete m_standardTree;
    delete m_userTree;
}

const Vtl15IeaArchiver* Vtl15CwvMeasurementsPreview::archive() const
{
    // A borrowed pointer: the context keeps the archive alive, so do not hold it across a new
    // binding. It is null before the first binding and when the context has no archive.
    return m_context ? m_context->archiver().data() : nullptr;
}

// Gives the facts of one point, built at the first request and kept in m_points. Null is returned
// only without an archive, so code that has checked archive() may dereference the result. The
// pointer stays valid until the cache is emptied, by bindAnalysis() or by a changed archive
// noticed here; do not keep it across either.
const Vtl15CestMeasurementsPoint* Vtl15CwvMeasurementsPreview::point(int pointIndex) const
{
    const Vtl15IeaArchiver* archiver = archive();
    if (!archiver)
        return nullptr;
    // An archive put into the context without a new binding is read anew.
    if (archiver != m_pointsArchive) {
        m_points.clear();
        m_pointsArchive = archiver;
    }
    std::unique_ptr<Vtl15CestMeasurementsPoint>& bound = m_points[pointIndex];
    if (!bound)
        bound = std::make_unique<Vtl15CestMeasurementsPoint>(*archiver, pointIndex);
    return bound.get();
}

// Moves the page to another recording: context and readers first, then the projections, a fresh
// tree, the limits of the TDD boxes and last the table. A context without an archive leaves the
// page with no model and no projections, and slotRowsChanged() then builds nothing.
void Vtl15CwvMeasurementsPreview::bindAnalysis(
    const QSharedPointer<Vtl15CmaAnalysisContex>& context, const WaveformReader& oscillograms,
    const QSharedPointer<Vtl15IestEventsReader>& events, const WaveformReader& rmsFromOscillograms,
    const WaveformReader& transients, const WaveformReader& signalling, int pointIndex,
    const QSharedPointer<QObject>& kept)
{
    // An evaluation begun over the recording bound before ends with its binding.
    m_reportNorm->stopPrepared();
    m_context = context;
    m_oscillograms = oscillograms;
    m_events = events;
    m_rmsFromOscillograms = rmsFromOscillograms;
    m_transients = transients;
    m_signalling = signalling;
    m_kept = kept;
    // point() recognises a new archive by its address, which a later archive may share with a
    // deleted one, so the cache is emptied outright.
    m_points.clear();
    m_pointsArchive = archive();
    m_measurementsProjection.reset();
    m_eventsProjection.reset();
    if (!m_context || !m_context->archiver()) {
        replaceTableModel(nullptr);
        slotUpdateActions();
        return;
    }

    const Vtl15CestMeasurementsPoint& facts = *point(pointIndex);
    m_measurementsProjection = QSharedPointer<Vtl15CmaHistoryProjectionMeasurements>::create();
    m_measurementsProjection->update(*m_context->archiver(), facts.schema(), pointIndex);
    m_eventsProjection = QSharedPointer<Vtl15CmaHistoryProjectionEvents>::create(1);
    // The events' lines in the event colours of the user's analysis configuration, which lives
    // for the whole run.
    m_eventsProjection->setPlotEvent(
        &Vtl15CagPresenterAnalysisConfiguration::instance()->configuration()->plotEvent());
    // Without an events reader the events projection exists but stays unbound, and
    // slotShowRelatedEvents() returns at once.
    if (m_events) {
        m_eventsProjection->bind(m_context->archiver(), m_events, m_context->eventsMarkers(),
                                 m_context->selection());
    }
    connect(m_eventsProjection.data(),
            &Vtl15ImaHistoryProjectionEvents::signalDoubleClickMacrotypeSelect, this,
            &Vtl15CwvMeasurementsPreview::slotShowRelatedEvents);

    // Collects the tree's entries from the stored columns. An entry is made of type, averaging and
    // name, not of channel or value kind, so an average and a maximum of the same type and
    // averaging lead to the same entry and the search below keeps one. The order of the columns is
    // kept.
    std::vector<MeasureTree::MeasureTreeData> items;
    for (const Vtl15SmstColumnDescription& column : facts.columns().columns()) {
        const quint8 type = quint8(column.valueType().measureType());
        if (type == MTFlickerFlags || (type >= MTSpan && type <= MTCoefficientCurrent)
            || !facts.offeredTypes().contains(type))
            continue;
        const MeasureTree::MeasureTreeData item(type, column.averaging(),
                                                m_measurementsProjection->codeName(type));
        if (std::find(items.begin(), items.end(), item) == items.end())
            items.push_back(item);
    }
    // Waveforms are filed under the main averaging. tableColumns() asks for the entry under the
    // same averaging, and the two must agree or the tick would have no effect.
    if (facts.hasWaveforms()) {
        items.emplace_back(MTOscillogram, quint8(facts.main()),
                           m_measurementsProjection->codeName(MTOscillogram));
    }

    // A tree is filled once: every binding gets fresh ones.
    MeasureTree* fresh = newTree();
    connect(fresh->treeWidget(), &QTreeWidget::itemClicked, this,
            &Vtl15CwvMeasurementsPreview::slotMeasurmentClicked);
    {
        const QSignalBlocker blocker(fresh->treeWidget());
        fresh->setItems(items);
    }
    // The standard point and its extended form share one tree; the user's point has the other.
    MeasureTree*& slot = pointIndex == kPointUser ? m_userTree : m_standardTree;
    MeasureTree* old = slot;
    slot = fresh;
    // The new tree becomes active before the old one is deleted: setActiveTree() still removes its
    // event filter from the viewport of the tree that was active, which may be the old one.
    setActiveTree(fresh);
    delete old;

    // The upper limit is the clamps' nominal current but at least 0.01, so that it does not fall
    // below the minimum set next; a nominal of 0 gives the range 0.01 to 0.01. NaN fails the
    // comparison and ends at 0.01 as well.
    const double nominal =
        facts.clampsNominalCurrent() > 0.01 ? facts.clampsNominalCurrent() : 0.01;
    for (Vtl15CwgDoubleSpinBox* box : {m_ui.TDD_userValue_left, m_ui.TDD_userValue_right}) {
        box->setMinimum(0.01);
        box->setMaximum(nominal);
    }

    // The summary action is settled first because slotUpdateActions() reads its state for the
    // report button. The rows come after the retranslation, which fills the flicker norm list that
    // the shown units depend on.
    updateSummaryAction();
    retranslateContent();
    slotRowsChanged();
    slotUpdateActions();
}

void Vtl15CwvMeasurementsPreview::setSortingCache(const QSharedPointer<RamSortingCache>& cache)
{
    m_sortingCache = cache;
}

// The standard choice stands for two points: the extended one is taken when the standard point's
// facts name the microinstallations norm or IEEE 519. An unchecked standard button means the
// user's point, whatever the other buttons show. With the standard button checked and no archive,
// the answer is the plain standard point.
int Vtl15CwvMeasurementsPreview::aggregationPointIndex() const
{
    if (!m_ui.radioButton_aggregationData_standard->isChecked())
        return kPointUser;
    const Vtl15CestMeasurementsPoint* facts = point(kPointStandard);
    return facts && (facts->normMicroinstallations() || facts->normIeee519())
        ? kPointStandardExtended
        : kPointStandard;
}

Vtl15ImaHistoryProjection* Vtl15CwvMeasurementsPreview::historyProjection() const
{
    return m_measurementsProjection.data();
}

bool Vtl15CwvMeasurementsPreview::reportsIdle() const
{
    return m_reportUser->isIdle() && m_reportSummarize->isIdle();
}

bool Vtl15CwvMeasurementsPreview::isReady() const
{
    return reportsIdle();
}

// Reads the two choosers at the time of the call, so equal types get equal units within one
// rebuild. currentSelection() and restoreSelection() rely on that: both work with the new setting,
// and a selection survives a change of the harmonics display.
MeasureShownUnit
Vtl15CwvMeasurementsPreview::measureShownUnit(const Vtl15CmgValueType& valueType) const
{
    return Vtl15CestMeasurementsColumns::shownUnit(
        valueType, m_ui.comboBox_harmonics->currentIndex(),
        m_flickerNorm->currentIndex() == kFlickerGost51317);
}

Vtl15CestMeasurementsColumns::Options Vtl15CwvMeasurementsPreview::columnOptions() const
{
    // A snapshot of the controls: wires, value kinds, harmonics display and flicker norm. With no
    // kind ticked, the list of kinds stays empty.
    Vtl15CestMeasurementsColumns::Options options;
    options.channels = m_ui.wireSelector->selectedChannels();
    if (m_ui.checkBox_avg->isChecked())
        options.kinds << Vtl15CmgValueType::kValueAverage;
    if (m_ui.checkBox_inst->isChecked())
        options.kinds << Vtl15CmgValueType::kValueInstantaneous;
    if (m_ui.checkBox_min->isChecked())
        options.kinds << Vtl15CmgValueType::kValueMinimum;
    if (m_ui.checkBox_max->isChecked())
        options.kinds << Vtl15CmgValueType::kValueMaximum;
    options.harmonics = m_ui.comboBox_harmonics->currentIndex();
    options.pltGost = m_flickerNorm->currentIndex() == kFlickerGost51317;
    return options;
}

// ---- aggregation controls and TDD ----

void Vtl15CwvMeasurementsPreview::updateAggregationControls()
{
    // Three cases follow. Norm data without usable user data fix the standard choice; norm data
    // with user data offer both and fall back to standard when neither is checked; a recording
    // without norm data fixes the user's choice. The TDD controls are then brought in line with
    // the result.
    if (!m_context)
        return;
    const Vtl15CestMeasurementsPoint* facts = point(kPointStandard);
    const bool en50160 = facts && facts->en50160();
    // A recording of the norm's data alone holds no row of the user's record: like the
    // analyzers without user data it shows the norm's data and offers no user's data, which
    // would be an empty table (and an empty report of it).
    const bool userAllowed = facts && facts->analyzerSupported()
        && std::none_of(std::begin(kNoUserDataTypes), std::end(kNoUserDataTypes),
                        [facts](int type) { return type == facts->analyzerType(); })
        && (!en50160 || Vtl15CestMeasurementsPoint::holdsRows(*archive(), kPointUser));
    QRadioButton* standard = m_ui.radioButton_aggregationData_standard;
    QRadioButton* user = m_ui.radioButton_aggregationData_user;
    QRadioButton* all = m_ui.radioButton_aggregationData_all;
    // The buttons' toggled signals lead to slotAggregationDataChanged() and from there to
    // slotRowsChanged(), which calls this method first. Unblocked, setting a button here would
    // start the rebuild inside itself.
    const QSignalBlocker blockStandard(standard);
    const QSignalBlocker blockUser(user);
    const QSignalBlocker blockAll(all);
    if (en50160 && !userAllowed) {
        standard->setEnabled(true);
        standard->setChecked(true);
        user->setEnabled(false);
        user->setChecked(false);
    } else if (en50160) {
        standard->setEnabled(true);
        user->setEnabled(true);
        if (!standard->isChecked() && !user->isChecked())
            standard->setChecked(true);
    } else {
        standard->setEnabled(false);
        standard->setChecked(false);
        user->setEnabled(true);
        user->setChecked(true);
    }
    all->setEnabled(false);
    all->setChecked(false);

    // Only after the buttons are settled: both the visibility and the automatic currents depend on
    // which one is checked.
    updateTddVisibility(standard->isChecked(), user->isChecked());
    m_autoTddLeft = autoTddCurrent(false);
    m_autoTddRight = autoTddCurrent(true);
    updateTddTexts();
}

void Vtl15CwvMeasurementsPreview::updateTddVisibility(bool standardChecked, bool userChecked)
{
    // The left box belongs to the main averaging: it is shown for user data that record the TDD
    // average, and for standard data under IEEE 519 or the frequency interval norm. The right box,
    // for the additional averaging, appears only for standard data under IEEE 519.
    const Vtl15CestMeasurementsPoint* user = point(kPointUser);
    const Vtl15CestMeasurementsPoint* standard = point(kPointStandard);
    const bool ieee519 = standard && standard->normIeee519();
    const bool left = (userChecked && user && user->recordsTddAverage())
        || (standardChecked && (ieee519 || (standard && standard->normFrequencyInterval())));
    m_ui.TDD_groupBox_left->setVisible(left);
    m_ui.TDD_groupBox_right->setVisible(standardChecked && ieee519);
}

// Works out the automatic current for the main averaging or, with additional set, for the
// additional one. NaN stands for no value: there is no archive, no A1 schema, or the additional
// current was asked for without standard data under IEEE 519.
double Vtl15CwvMeasurementsPreview::autoTddCurrent(bool additional)
{
    const Vtl15IeaArchiver* archiver = archive();
    if (!archiver)
        return qQNaN();
    const bool standardChecked = m_ui.radioButton_aggregationData_standard->isChecked();
    const Vtl15CestMeasurementsPoint& facts = *point(aggregationPointIndex());
    const Vtl15CestSchemaProvider& provider = facts.schema();
    const bool ieee519 = facts.normIeee519() && standardChecked;
    if (additional && !ieee519)
        return qQNaN();
    const Averaging main = facts.main();
    const Averaging extra = facts.additional();
    if (!provider.a1Schema())
        return qQNaN();
    const Vtl15CmstA1Files files(provider.a1Schema()->columns());
    // The qualified name reaches the free function; unqualified, the member function of the same
    // name would hide it. It is given the range of the whole analysis selection, not the rows
    // selected in the table.
    return Vtl15::autoTddCurrent(*archiver, additional ? extra : main, files.files(),
                                 provider.a1Schema()->valueTypes(), m_context->selection()->range(),
                                 ieee519, additional ? extra : Averaging_10min,
                                 provider.settings());
}

void Vtl15CwvMeasurementsPreview::updateTddTexts()
{
    const Vtl15CestMeasurementsPoint* facts = m_context ? point(aggregationPointIndex()) : nullptr;
    const QString title =
        QCoreApplication::translate("Vtl15CwvMeasurementsPreview", "IL for TDD %1");
    m_ui.TDD_groupBox_left->setTitle(title.arg(Vtl15CegValueTypeNamer::averagingText(
        quint8(facts ? facts->main() : Averaging_Undefined))));
    m_ui.TDD_groupBox_right->setTitle(title.arg(Vtl15CegValueTypeNamer::averagingText(
        quint8(facts ? facts->additional() : Averaging_Undefined))));
    const struct
    {
        Vtl15CwgDoubleSpinBox* box;
        QRadioButton* automatic;
        double value;
    } sides[] = {{m_ui.TDD_userValue_left, m_ui.TDD_autoRadiobutton_left, m_autoTddLeft},
                 {m_ui.TDD_userValue_right, m_ui.TDD_autoRadiobutton_right, m_autoTddRight}};
    for (const auto& side : sides) {
        // Only a box holding NaN takes over the automatic current, so a value typed by the user
        // survives each rebuild. The signal is blocked because in manual mode it would call
        // slotRowsChanged(), which leads back here.
        if (std::isnan(side.box->value())) {
            const QSignalBlocker blocker(side.box);
            side.box->setValue(side.value);
        }
        // Two decimals in the program's locale, "---" where there is no automatic value, as
        // the norm report's choice names the same current.
        constexpr int kDecimals = 2;
        constexpr int kFixedMode = 1;
        side.automatic->setText(
            tr("Auto (%1) A")
                .arg(Vtl15CegTextFormater(QString(), QString(), kDecimals, kFixedMode)
                         .formatValue(float(side.value))));
    }
}

// A manual value rebuilds the table at each change; an automatic one must not, so the connection
// exists only while the box is in use. The unique connection keeps a repeated switch to manual
// from rebuilding twice per change. The rebuild at the end applies the current just chosen.
void Vtl15CwvMeasurementsPreview::onTddAutoToggled(bool left, bool automatic)
{
    Vtl15CwgDoubleSpinBox* box = left ? m_ui.TDD_userValue_left : m_ui.TDD_userValue_right;
    box->setEnabled(!automatic);
    const auto rebuild = static_cast<void (Vtl15CwvMeasurementsPreview::*)()>(
        &Vtl15CwvMeasurementsPreview::slotRowsChanged);
    if (automatic)
        disconnect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, rebuild);
    else
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, rebuild,
                Qt::UniqueConnection);
    slotRowsChanged();
}

double Vtl15CwvMeasurementsPreview::tddCurrentLeft() const
{
    // In automatic mode the result may be NaN, and createTableReader() hands it to the reader as
    // it is.
    return m_ui.TDD_autoRadiobutton_left->isChecked() ? m_autoTddLeft
                                                      : m_ui.TDD_userValue_left->value();
}

double Vtl15CwvMeasurementsPreview::tddCurrentRight() const
{
    return m_ui.TDD_autoRadiobutton_right->isChecked() ? m_autoTddRight
                                                       : m_ui.TDD_userValue_right->value();
}

// ---- trees ----

void Vtl15CwvMeasurementsPreview::setActiveTree(MeasureTree* tree)
{
    // The old tree is taken out, not deleted: clearing the parent detaches its widget, and only
    // the layout item is freed. The trees stay with the page, which switches back and forth
    // between them.
    QVBoxLayout* layout = m_ui.verticalLayoutEvents;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->setParent(nullptr);
        delete item;
    }
    // The filter follows the tree on display, so that eventFilter() hears of resizes from one
    // viewport only.
    if (m_activeTree)
        m_activeTree->treeWidget()->viewport()->removeEventFilter(this);
    m_activeTree = tree;
    if (m_activeTree) {
        m_activeTree->addToLayout(layout);
        QTreeWidget* shown = m_activeTree->treeWidget();
        shown->viewport()->installEventFilter(this);
        // An entry opened may be the widest.
        connect(shown, &QTreeWidget::itemExpanded, this, &Vtl15CwvMeasurementsPreview::fitSidePanel,
                Qt::UniqueConnection);
    }
    fitSidePanel();
}

void Vtl15CwvMeasurementsPreview::fitSidePanel()
{
    // Takes the largest of the form's width, the panel's own minimum and the widest tree entry
    // plus whatever surrounds the viewport. With a panel of 300 pixels and a viewport of 260, 40
    // lie around it; an entry of 290 then asks for 330.
    QWidget* panel = m_ui.widget_1;
    int width = qMax(m_sidePanelWidth, panel->minimumSizeHint().width());
    // The tree shows each entry whole in the room the panel leaves its viewport: what the panel
    // holds around the viewport stays as it is laid out now.
    if (m_activeTree && m_activeTree->treeWidget()->isVisibleTo(panel)) {
        QTreeWidget* tree = m_activeTree->treeWidget();
        const int around = panel->width() - tree->viewport()->width();
        if (around > 0 && tree->viewport()->width() > 0)
            width = qMax(width, around + widestShownEntry(*tree));
    }
    // Ends the loop with eventFilter(): fixing the width resizes the viewport, which calls this
    // method again, and the next pass finds the width already set.
    if (panel->minimumWidth() == width && panel->maximumWidth() == width)
        return;
    panel->setFixedWidth(width);
    arrangeSidePanelButtons();
}

bool Vtl15CwvMeasurementsPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches: the event goes on to the base class whether or not the panel was fitted.
    if (event->type() == QEvent::Resize && m_activeTree
        && watched == m_activeTree->treeWidget()->viewport())
        fitSidePanel();
    return Vtl15IwvPreview::eventFilter(watched, event);
}

bool Vtl15CwvMeasurementsPreview::allTreeItemsChecked() const
{
    if (!m_activeTree)
        return true;
    // Compares the counts alone; a tree without entries counts as fully checked, 0 of 0.
    return int(m_activeTree->checkedItems().size()) == int(m_activeTree->items().size());
}

void Vtl15CwvMeasurementsPreview::slotAllRowsChanged(bool checked)
{
    if (m_activeTree) {
        // The tree stays silent while its entries change, so that the rebuild after the block is
        // the only one.
        const QSignalBlocker blocker(m_activeTree->treeWidget());
        m_activeTree->setAllChecked(checked);
    }
    slotRowsChanged();
}

void Vtl15CwvMeasurementsPreview::slotExpandAll()
{
    if (m_activeTree)
        m_activeTree->expandAll();
}

void Vtl15CwvMeasurementsPreview::slotCollapseAll()
{
    if (m_activeTree)
        m_activeTree->collapseAll();
}

void Vtl15CwvMeasurementsPreview::slotMeasurmentClicked()
{
    slotRowsChanged();
    // The box only mirrors the tree here. Unblocked, unticking one entry of five would untick the
    // box, and slotAllRowsChanged() would then clear the other four.
    const QSignalBlocker blocker(m_ui.checkBox_selectAll);
    m_ui.checkBox_selectAll->setChecked(allTreeItemsChecked());
}

void Vtl15CwvMeasurementsPreview::slotAggregationDataChanged(bool checked)
{
    if (!checked)
        return;
    // The tree is exchanged before the rebuild because tableColumns() reads the checks of the
    // active tree. Listeners are told last, when the new table stands.
    setActiveTree(aggregationPointIndex() == kPointUser ? m_userTree : m_standardTree);
    {
        const QSignalBlocker blocker(m_ui.checkBox_selectAll);
        m_ui.checkBox_selectAll->setChecked(allTreeItemsChecked());
    }
    slotRowsChanged();
    emit signalAggregationDataChanged();
}

void Vtl15CwvMeasurementsPreview::slotHarmonicsDisplayMethodChanged()
{
    slotRowsChanged();
}

void Vtl15CwvMeasurementsPreview::slotcomboBoxNorm5131741599(int index)
{
    // The chooser inside the tree only passes its index on; the units are read from m_flickerNorm,
    // so it has to change before the rebuild.
    m_flickerNorm->setCurrentIndex(index);
    slotRowsChanged();
}

void Vtl15CwvMeasurementsPreview::slotAutoResizeChanged(bool toggled)
{
    // With automatic sizing the sections are fixed and cannot be dragged; otherwise the user sets
    // the widths.
    m_ui.m_measurementsTableView->horizontalHeader()->setSectionResizeMode(
        toggled ? QHeaderView::Fixed : QHeaderView::Interactive);
}

// ---- table building ----

QPair<Vtl15CwvMeasurementsPreview::Columns, bool> Vtl15CwvMeasurementsPreview::tableColumns()
{
    const Vtl15CestMeasurementsPoint* facts = point(aggregationPointIndex());
    if (!m_activeTree || !facts)
        return qMakePair(Columns(), false);
    // Tells whether the waveform entry is ticked. It travels beside the columns, and
    // slotRowsChanged() turns it into the model's marker mode.
    const bool marker = m_activeTree->isChecked(MTOscillogram, quint8(facts->main()));
    const Columns columns = Vtl15CestMeasurementsColumns(*facts).tableColumns(
        m_activeTree->checkedItems(), columnOptions());
    return qMakePair(columns, marker);
}

Averaging Vtl15CwvMeasurementsPreview::plotAveraging(Averaging additionalAveraging) const
{
    // Chooses the averaging for one reader over the ticked entries; without a tree there is
    // nothing to narrow it, and Averaging_All is returned.
    if (!m_activeTree)
        return Averaging_All;
    const int pointIndex = aggregationPointIndex();
    const Vtl15CestMeasurementsPoint* facts = point(pointIndex);
    return Vtl15CestMeasurementsColumns::readerAveraging(m_activeTree->checkedItems(),
                                                         additionalAveraging, pointIndex,
                                                         facts ? facts->frequencyCode() : 0);
}

// Opens a reader over the given columns. Null is a normal answer: there are no columns, no archive
// or no A1 schema for the point, and slotRowsChanged() passes it to the model as it is. The TDD
// currents are taken at the moment of creation, which is why a change of either leads to a new
// reader.
std::shared_ptr<Vtl15IestTableReader>
Vtl15CwvMeasurementsPreview::createTableReader(const Columns& columns, Averaging averaging,
                                               int pointIndex, const Vtl15CmtDateTimeRange& range)
{
    const Vtl15IeaArchiver* archiver = archive();
    if (columns.isEmpty() || !archiver)
        return nullptr;
    const Vtl15CestSchemaProvider& provider = point(pointIndex)->schema();
    if (!provider.a1Schema())
        return nullptr;
    const Vtl15CmstA1Files files(provider.a1Schema()->columns());
    const ColumnAveraging choice =
        columnAveraging(provider, columns, ColumnAveraging(averaging, false));
    // Qualified, because the member being defined hides the free function of the same name. The
    // sorting cache is shared by the readers made here, which is why userReportGenerator() saves
    // and restores it.
    std::unique_ptr<Vtl15IestTableReader> reader =
        Vtl15::createTableReader(*archiver, provider, choice, files.files(), columns, range,
                                 tddCurrentLeft(), tddCurrentRight(), m_sortingCache);
    return std::shared_ptr<Vtl15IestTableReader>(std::move(reader));
}

void Vtl15CwvMeasurementsPreview::replaceTableModel(Vtl15CmstAggregateQTableModel* model)
{
    // The view gets the new model before the old one is deleted, so it does not hold a dead model
    // in between. m_selection is fetched anew with each model; it is null when the view has no
    // selection model of the expected class. Passing null as the model takes the table's content
    // away.
    Vtl15CmstAggregateQTableModel* old = m_model;
    m_model = model;
    m_ui.m_measurementsTableView->setTableModel(model, false);
    m_selection = qobject_cast<Vtl15CmaMeasurementsItemSelectionModel*>(
        m_ui.m_measurementsTableView->selectionModel());
    delete old;
}

void Vtl15CwvMeasurementsPreview::slotRowsChanged(bool changed)
{
    Q_UNUSED(changed)
    slotRowsChanged();
}

void Vtl15CwvMeasurementsPreview::slotRowsChanged()
{
    // The controls come first, since they may change the checked button and so the point index
    // used below. The selection is remembered before the old model, from which it is read, is
    // dropped.
    updateAggregationControls();
    const QSet<Vtl15CmgValueTypeWithUnit> remembered = currentSelection();
    if (!m_measurementsProjection || !m_context)
        return;
    const QPair<Columns, bool> columns = tableColumns();
    const int pointIndex = aggregationPointIndex();
    const Vtl15CestMeasurementsPoint* bound = point(pointIndex);
    if (!bound)
        return;
    const Vtl15CestMeasurementsPoint& facts = *bound;
    // Drops the old model before the new reader is opened. m_model is null from here until the new
    // one is set, so currentSelection() would find nothing in between.
    replaceTableModel(nullptr);
    const Averaging averaging = plotAveraging(facts.additional());
    const Vtl15CmtDateTimeRange range = m_context->selection()->range();
    const std::shared_ptr<Vtl15IestTableReader> reader =
        createTableReader(columns.first, averaging, pointIndex, range);

    // 0 means no waveform markers; otherwise the mode comes from the table, for example 2 for
    // point index 0 and 3 for index 4. An index outside the table gives 0 instead of a read past
    // its end.
    const int markerMode =
        columns.second && pointIndex >= 0 && pointIndex < int(std::size(kMarkerModeByPoint))
        ? kMarkerModeByPoint[pointIndex]
        : 0;
    const std::shared_ptr<Vtl15IestWaveformReader> waveforms = sharedWaveforms(m_oscillograms);
    const int harmonics = m_ui.comboBox_harmonics->currentIndex();
    // Time shift, prefixes and harmonics display are handed over at creation, so a change of any
    // of them needs a new model. The flag for values relative to RMS is set for the user's point
    // only. The waveforms are withheld when no marker mode is set.
    auto* model = new Vtl15CmstAggregateQTableModel(
        nullptr, reader, markerMode ? waveforms : nullptr, markerMode,
        m_context->selection()->timeShift(), m_context->selection()->timeShiftMode(),
        facts.passivePowerMethod(), m_ui.comboBox_prefix_power->currentIndex(),
        m_ui.comboBox_prefix_energy->currentIndex(), harmonics == kHarmonicsAbsolute,
        harmonics == kHarmonicsRelativeRms && pointIndex == kPointUser, pointIndex);
    Vtl15CmstAggregateQTableModel* old = m_model;
    m_model = model;
    m_ui.m_measurementsTableView->setTableModel(model, markerMode != 0 && waveforms != nullptr);
    m_selection = qobject_cast<Vtl15CmaMeasurementsItemSelectionModel*>(
        m_ui.m_measurementsTableView->selectionModel());
    delete old;
    // Restored before the signals are connected, so that selecting several runs of columns does
    // not work out the actions each time; the call at the end does it once.
    restoreSelection(remembered);
    if (m_selection) {
        connect(m_selection, &QItemSelectionModel::selectionChanged, this,
                &Vtl15CwvMeasurementsPreview::slotUpdateActions);
        connect(m_selection, &QItemSelectionModel::selectionChanged, m_ui.m_measurementsTableView,
                &Vtl15CwgMeasurementsTableView::slotUpdate);
    }
    slotUpdateActions();
}

QSet<Vtl15CmgValueTypeWithUnit> Vtl15CwvMeasurementsPreview::currentSelection() const
{
    QSet<Vtl15CmgValueTypeWithUnit> selected;
    if (!m_model || !m_selection)
        return selected;
    // Column 0 holds the time and carries no quantity. The unit is part of the remembered key and
    // comes from the present setting, not from the one the old table was built with.
    for (int column : m_selection->selectedColumns()) {
        if (column < 1)
            continue;
        const Vtl15CmstAggregateQTableModel::ColumnValueType type =
            m_model->valueTypeOfColumn(column);
        selected.insert(Vtl15CmgValueTypeWithUnit(type.first, Averaging(type.second),
                                                  measureShownUnit(type.first)));
    }
    return selected;
}

void Vtl15CwvMeasurementsPreview::restoreSelection(
    const QSet<Vtl15CmgValueTypeWithUnit>& remembered)
{
    if (!m_model || !m_selection || remembered.isEmpty())
        return;
    const int columns = m_model->columnCount();
    // Neighbouring columns are selected as one run. The loop goes one step past the last column,
    // so that a run reaching the edge is closed too: with 6 columns and 2, 3 and 5 remembered,
    // column 4 closes the run 2 to 3 and step 6 closes 5 to 5. The Columns flag extends each run
    // from row 0 to whole columns.
    int runStart = -1;
    for (int column = 1; column <= columns; ++column) {
        bool inSet = false;
        if (column < columns) {
            const Vtl15CmstAggregateQTableModel::ColumnValueType type =
                m_model->valueTypeOfColumn(column);
            inSet = remembered.contains(Vtl15CmgValueTypeWithUnit(
                type.first, Averaging(type.second), measureShownUnit(type.first)));
        }
        if (inSet && runStart < 0)
            runStart = column;
        if (!inSet && runStart >= 0) {
            m_selection->select(
                QItemSelection(m_model->index(0, runStart), m_model->index(0, column - 1)),
                QItemSelectionModel::Select | QItemSelectionModel::Columns);
            runStart = -1;
        }
    }
}

Vtl15CmtDateTimeRange Vtl15CwvMeasurementsPreview::selectedRowsRange() const
{
    if (!m_model || !m_selection || !m_selection->hasSelection())
        return Vtl15CmtDateTimeRange();
    // The result is one range over the span of rows, so gaps between selected rows are not kept.
    // An end before the beginning is logged, and the range collapses to the end time.
    const QPair<int, int> rows = m_selection->rowSpan();
    Vtl15CmtDateTime from = firstSelectedDateTime();
    const Vtl15CmtDateTime to = m_model->rowDateTime(rows.second);
    if (to < from) {
        qWarning() << " rFrom:" << from << " rTo:" << to;
        from = to;
    }
    return Vtl15CmtDateTimeRange(from, to);
}

Vtl15CmtDateTimeRange Vtl15CwvMeasurementsPreview::selectedIntervalsRange() const
{
    const Vtl15CmtDateTimeRange rows = selectedRowsRange();
    if (!rows.begin().isValid() || !rows.end().isValid())
        return rows;
    // A row's time closes its interval, so the first row's duration is added in front: rows
    // stamped 10:00 to 10:30 at 10 minutes give 9:50 to 10:30. The subtraction is unsigned;
    // limiting it to first - 1 keeps the result at 1 or more, for example 4 back from 5 with a
    // duration of 10.
    const quint64 first = rows.begin().nanoseconds();
    const qint64 duration = m_model->rowDuration(m_selection->rowSpan().first).nanoseconds();
    const quint64 back = duration > 0 ? std::min(quint64(duration), first - 1) : 0;
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime(first - back), rows.end());
}

Vtl15CmtDateTime Vtl15CwvMeasurementsPreview::firstSelectedDateTime() const
{
    // The time column's selection block starts at its lowest row; an empty one names no row.
    if (!m_model || !m_selection || m_selection->columnSelection(0).isEmpty())
        return Vtl15CmtDateTime();
    return m_model->rowDateTime(m_selection->rowSpan().first);
}

// ---- enabling rules ----

void Vtl15CwvMeasurementsPreview::slotUpdateActions()
{
    if (!m_context) {
        qWarning() << "m_spAnalysisContex";
        return;
    }
    if (!m_model) {
        qWarning() << "No model!";
        return;
    }
    // The selected columns are sorted into harmonics, interharmonics and the rest, and then one
    // real value is looked for in each group. The time column and waveform columns belong to no
    // group, so a selection of these alone leaves the plots off.
    QVector<int> groups[3];
    enum Group {
        Harmonics = 0,
        Interharmonics = 1,
        Rest = 2
    };
    const QList<int> selected = m_selection ? m_selection->selectedColumns() : QList<int>();
    for (int column : selected) {
        if (column < 1)
            continue;
        const quint8 type = quint8(m_model->valueTypeOfColumn(column).first.measureType());
        if (type == MTOscillogram)
            continue;
        if (isHarmonicType(type))
            groups[Harmonics] << column;
        else if (isInterharmonicType(type))
            groups[Interharmonics] << column;
        else
            groups[Rest] << column;
    }
    bool found[3] = {false, false, false};
    // The rows to search are those of the first selected column of the leading group: harmonics if
    // present, then interharmonics, then the rest. The other groups are tested on the same rows.
    const QVector<int>& leading = !groups[Harmonics].isEmpty()
        ? groups[Harmonics]
        : (!groups[Interharmonics].isEmpty() ? groups[Interharmonics] : groups[Rest]);
    if (!leading.isEmpty() && m_selection) {
        QVector<int> rows;
        for (const QItemSelectionRange& range : m_selection->columnSelection(leading.first())) {
            for (int row = range.top(); row <= range.bottom(); ++row)
                rows << row;
        }
        // Selection ranges need not come in row order and may overlap, so the rows are sorted and
        // made unique; the search then runs from the top and meets each row once.
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        for (int row : rows) {
            for (int g = 0; g < 3; ++g) {
                if (found[g])
                    continue;
                for (int column : groups[g]) {
                    // The comparison is with the displayed text, so kNoValue has to stay equal to
                    // what the model shows for a missing value.
                    if (m_model->data(m_model->index(row, column)).toString() != kNoValue) {
                        found[g] = true;
                        break;
                    }
                }
            }
            // The search stops at the first row by which the harmonic and interharmonic groups,
            // where selected, have a value. The rest need not have one by then, since any value
            // found already enables the time plot. A selection with values thus costs few rows as
            // a rule; one without values is read to its end.
            const bool any = found[0] || found[1] || found[2];
            if (any && (groups[Harmonics].isEmpty() || found[Harmonics])
                && (groups[Interharmonics].isEmpty() || found[Interharmonics]))
                break;
        }
    }
    // Time plot, user report and CSV need a value of any group; a spectrum needs one of its own
    // kind.
    const bool anyValue = found[0] || found[1] || found[2];
    m_actionTimePlot->setEnabled(anyValue);
    m_actionReportUser->setEnabled(anyValue);
    m_actionReportCsv->setEnabled(anyValue);
    m_actionHarmonics->setEnabled(found[Harmonics]);
    m_actionInterharmonics->setEnabled(found[Interharmonics]);
    const int pointIndex = aggregationPointIndex();
    const Vtl15CestMeasurementsPoint* facts = point(pointIndex);
    m_actionReportNorm->setEnabled(facts && facts->en50160() && pointIndex != kPointUser);
    m_actionEnergyCost->setEnabled(energyCostAvailable());
    m_ui.toolButton_Plot->setEnabled(m_actionTimePlot->isEnabled() || m_actionHarmonics->isEnabled()
                                     || m_actionInterharmonics->isEnabled());
    // The CSV action is not named because it shares the user report's condition. The summary
    // action is only read here; updateSummaryAction() sets it, and has to run before this method
    // when the data change.
    m_ui.toolButton_Report->setEnabled(
        m_actionReportNorm->isEnabled() || m_actionReportUser->isEnabled()
        || m_actionEnergyCost->isEnabled() || m_actionSummarize->isEnabled());
}

void Vtl15CwvMeasurementsPreview::slotPresentationChanged()
{
    // Settled first, because the calls below read the summary action's state for the report
    // button.
    updateSummaryAction();
    slotRowsChanged();
    slotUpdateActions();
    emit signalAggregationDataChanged();
    const Vtl15CestMeasurementsPoint* facts = point(aggregationPointIndex());
    m_ui.comboBox_harmonics->setEnabled(facts
                                        && (facts->hasMeasureType(MTVoltageHarmonics)
                                            || facts->hasMeasureType(MTCurrentHarmonics)));
}

bool Vtl15CwvMeasurementsPreview::energyCostAvailable() const
{
    if (!m_model) {
        qWarning() << "No model!";
        return false;
    }
    return energyCostDataAvailable();
}

bool Vtl15CwvMeasurementsPreview::energyCostDataAvailable() const
{
    // A cost report needs the active energy in the point's schema, whatever columns are shown.
    const Vtl15CestMeasurementsPoint* facts = point(aggregationPointIndex());
    return facts && facts->hasMeasureType(MTEnergyPPositive);
}

ReportsEnergyCostThread::UnitFunction Vtl15CwvMeasurementsPreview::shownUnitFunction() const
{
    // The function captures the page and reads its choosers at each call, so it must not be called
    // after the page is gone, and its answers follow the choosers.
    return [this](const Vtl15CmgValueType& type) { return measureShownUnit(type); };
}

// ---- translation ----

void Vtl15CwvMeasurementsPreview::retranslateActions()
{
    const struct
    {
        QAction* action;
        QString text;
        QString shortcut;
    } rows[] = {
        {m_actionTimePlot, tr("Time plot"), tr("Alt+T")},
        {m_actionHarmonics, tr("Harmonics"), tr("Alt+H")},
        {m_actionInterharmonics, tr("Interharmonics"), tr("Alt+I")},
        {m_actionReportNorm, tr("Report according to standard"), tr("Alt+N")},
        {m_actionReportCsv, tr("CSV report"), tr("Alt+C")},
        {m_actionReportUser, tr("User report"), tr("Alt+U")},
        {m_actionEnergyCost, tr("Energy cost report"), tr("Alt+Y")},
        {m_actionSummarize, tr("Quick summary"), tr("Alt+A")},
    };
    // Shortcuts go through the translation as well, so a language may assign other keys; texts and
    // keys are therefore set together at each change of language.
    for (const auto& row : rows) {
        row.action->setText(row.text);
        row.action->setShortcut(QKeySequence(row.shortcut));
    }
}

void Vtl15CwvMeasurementsPreview::flowOptionGroups()
{
    // The option groups above the table stand in one row where the page has the room, and wrap
    // into further rows where it has not (a narrow window, the longer languages).
    QLayout* row = m_ui.widget_21->layout();
    // takeAt() hands over the layout items but leaves the widgets with their parent, so the items
    // are deleted and the groups kept, in their order, for the new layout.
    QList<QWidget*> groups;
    while (QLayoutItem* item = row->takeAt(0)) {
        if (item->widget())
            groups << item->widget();
        delete item;
    }
    // The spacing is read while the row still exists. A widget holds one layout at a time, so the
    // row is deleted before the flow layout is created on the same widget, and the form's pointer
    // is cleared so that nothing reaches a deleted layout through it.
    const int spacing = row->spacing();
    delete row;
    m_ui.horizontalLayout_2 = nullptr;
    auto* flow = new Vtl::FlowLayout(m_ui.widget_21, 0, spacing, spacing);
    flow->setObjectName(QStringLiteral("flowLayout_options"));
    flow->setSpacing(spacing);
    for (QWidget* group : groups)
        flow->addWidget(group);
}

void Vtl15CwvMeasurementsPreview::arrangeSidePanelButtons()
{
    // The side panel keeps its width: a pair of buttons whose texts do not fit side by side
    // stands one above the other.
    // The room within a group of the panel, its frame as the style sheet draws it.
    const auto room = [this](QGroupBox* box) {
        // Polished first, because the style sheet's frame may not be part of the margins before
        // that. The panel's maximum width is used since fitSidePanel() sets it at once, ahead of
        // the actual layout.
        box->ensurePolished();
        const QMargins frame = box->contentsMargins();
        return m_ui.widget_1->maximumWidth() - frame.left() - frame.right();
    };
    QGridLayout* choices = m_ui.gridLayout_4;
    // Both widths and the gap count: buttons of 90 and 80 with a gap of 6 need 176 and fit a room
    // of 180; if a longer text makes one 100 wide, they need 186 and are stacked.
    const bool pairFits = m_ui.toolButton_Report->sizeHint().width()
            + m_ui.toolButton_Plot->sizeHint().width() + choices->horizontalSpacing()
        <= room(m_ui.groupBox_4);
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    // The grid itself records the present arrangement: the plot button stands in column 2 when the
    // pair is side by side and in column 1 when stacked. The buttons are moved only on a change,
    // and a stacked button spans both columns.
    choices->getItemPosition(choices->indexOf(m_ui.toolButton_Plot), &row, &column, &rows,
                             &columns);
    const bool sideBySide = column == 2;
    if (pairFits != sideBySide) {
        choices->removeWidget(m_ui.toolButton_Report);
        choices->removeWidget(m_ui.toolButton_Plot);
        if (pairFits) {
            choices->addWidget(m_ui.toolButton_Report, 1, 1);
            choices->addWidget(m_ui.toolButton_Plot, 1, 2);
        } else {
            choices->addWidget(m_ui.toolButton_Report, 0, 1, 1, 2);
            choices->addWidget(m_ui.toolButton_Plot, 1, 1, 1, 2);
        }
    }
    QBoxLayout* expanding = m_ui.horizontalLayout;
    const bool expandFits = m_ui.expandAllButton->sizeHint().width()
            + m_ui.collapseAllButton->sizeHint().width() + expanding->spacing()
        <= room(m_ui.groupBox_3);
    // The second pair needs no moving: a box layout changes between row and column by its
    // direction alone.
    expanding->setDirection(expandFits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void Vtl15CwvMeasurementsPreview::retranslateContent()
{
    m_flickerNorm->setParent(nullptr);
    m_contextMenu->retranslate();
    retranslateActions();
    m_ui.retranslateUi(this);
    arrangeSidePanelButtons();
    // The measure tree is built once per binding: its averaging titles and quantity names are
    // given again in the new language.
    if (m_activeTree && m_measurementsProjection) {
        // The lambda below captures this copy, so it holds the projection itself and does not
        // depend on the member.
        const QSharedPointer<Vtl15CmaHistoryProjectionMeasurements> projection =
            m_measurementsProjection;
        const QSignalBlocker blocker(m_activeTree->treeWidget());
        m_activeTree->retitle([projection](quint8 id) { return projection->codeName(id); });
    }
    fitSidePanel();
    {
        // The list is filled anew with the choice back at GOST 13109, the first of the two, until
        // slotcomboBoxNorm5131741599() sets another.
        const QSignalBlocker blocker(m_flickerNorm.get());
        m_flickerNorm->clear();
        m_flickerNorm->addDataItem(QStringLiteral("GOST 13109-97"), kFlickerGost13109);
        m_flickerNorm->addDataItem(QStringLiteral("GOST 51317.4.15-99"), kFlickerGost51317);
        m_flickerNorm->setCurrentIndex(kFlickerGost13109);
    }
    if (!m_activeTree)
        return;
    // The flicker norm chooser exists for the Russian setting alone; on a change to another
    // country it is taken out of the tree again.
    if (Vtl15CagTranslator::instance()->country() != QLocale::RussianFederation) {
        if (m_activeTree->hasWidget(MTVoltagePlt, kPltChooserAveraging))
            m_activeTree->removeWidget(MTVoltagePlt, kPltChooserAveraging);
        return;
    }
    const bool pltRecorded =
        m_measurementsProjection && m_measurementsProjection->allCodes().contains(MTVoltagePlt);
    if (pltRecorded && !m_activeTree->hasWidget(MTVoltagePlt, kPltChooserAveraging)) {
        auto* chooser = new QComboBox();
        // Sharing the model of m_flickerNorm gives both boxes the same entries, so an index from
        // the chooser can be handed over unchanged.
        chooser->setModel(m_flickerNorm->model());
        connect(chooser, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &Vtl15CwvMeasurementsPreview::slotcomboBoxNorm5131741599);
        m_activeTree->attachWidget(MTVoltagePlt, kPltChooserAveraging, chooser);
        // If the tree did not take the chooser, nothing owns it: it was created without a parent
        // and is deleted here.
        if (!m_activeTree->hasWidget(MTVoltagePlt, kPltChooserAveraging))
            delete chooser;
    }
}

void Vtl15CwvMeasurementsPreview::retranslate()
{
    retranslateContent();
    updateTddTexts();
    // The table is rebuilt after the texts, so that its model is created under the new language.
    slotRowsChanged();
    if (m_activeTree && m_ui.verticalLayoutEvents->indexOf(m_activeTree->treeWidget()) < 0)
        m_activeTree->addToLayout(m_ui.verticalLayoutEvents);
}

void Vtl15CwvMeasurementsPreview::contextMenuEvent(QContextMenuEvent* event)
{
    m_contextMenu->exec(event->globalPos());
}

void Vtl15CwvMeasurementsPreview::showEvent(QShowEvent* event)
{
    Vtl15IwvPreview::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

// ---- plots and reports ----

void Vtl15CwvMeasurementsPreview::progressStop()
{
    // Only clears the flag; no work is ended here. The plot's worker thread is given the flag's
    // address, and openDataPlot() and openSpectrum() test it before they show anything. Both set
    // it to true again when they start.
    m_continue.store(false);
}

Vtl15CwvMeasurementsPreview::Columns Vtl15CwvMeasurementsPreview::selectedPlotColumns()
{
    Columns columns;
    if (!m_model || !m_selection)
        return columns;
    for (int column : m_selection->selectedColumns()) {
        if (column < 1)
            continue;
        const Vtl15CmstAggregateQTableModel::ColumnValueType type =
            m_model->valueTypeOfColumn(column);
        if (quint8(type.first.measureType()) == MTOscillogram)
            continue;
        // Tested before the append, so exactly kMaxPlotColumns columns pass without a message. One
        // more brings up the message, and the columns gathered so far are still plotted.
        if (columns.size() == kMaxPlotColumns) {
            Vtl15IdgMessages::exec(Message_TooManyValuesSelected,
                                   {QString::number(kMaxPlotColumns)});
            break;
        }
        columns.append(Vtl15CmgValueTypeWithUnit(type.first, Averaging(type.second),
                                                 measureShownUnit(type.first)));
    }
    return columns;
}

// Reads each averaging group of the columns through a reader of its own and shows the groups
// together in one time plot. The range starts one period earlier than asked, so that the first
// row's interval is part of it. A cancel discards the groups already read.
void Vtl15CwvMeasurementsPreview::openDataPlot(const QString& title, const Columns& columns,
                                               const std::function<Vtl15CmtDateTimeRange()>& range,
                                               const std::function<qint64()>& period)
{
    if (columns.isEmpty()) {
        qWarning() << "ColumnOrder is empty!";
        return;
    }
    const Vtl15IeaArchiver* archiver = archive();
    if (!archiver)
        return;
    const int pointIndex = aggregationPointIndex();
    const Vtl15CestMeasurementsPoint& facts = *point(pointIndex);
    // Only columns stored at the asked averaging get into a group; others drop out without a
    // message. The map orders the groups by averaging code, and its size gives the maximum of the
    // progress.
    std::map<quint8, Columns> groups;
    for (const Vtl15CmgValueTypeWithUnit& column : columns) {
        for (const Vtl15SmstColumnDescription& stored : facts.columns().columns()) {
            if (stored.averaging() == quint8(column.averaging())
                && sameStoredType(stored.valueType(), column.valueType()))
                groups[stored.averaging()].append(Vtl15CmgValueTypeWithUnit(
                    stored.valueType(), column.averaging(), measureShownUnit(stored.valueType())));
        }
    }

    const Vtl15CmtDateTimeRange asked = range();
    const qint64 back = period();
    const quint64 begin = asked.begin().nanoseconds();
    const quint64 step = back > 0 ? quint64(back) : 0;
    // Guards the unsigned subtraction: begin 100 and step 30 give 70, while begin 20 and step 30
    // give 0. A negative period counts as none.
    Vtl15CmtDateTime from(step < begin ? begin - step : 0);
    Vtl15CmtDateTime to = asked.end();
    if (to < from) {
        qWarning() << " rFrom:" << from << " rTo:" << to;
        from = to;
    }
    const Vtl15CmtDateTimeRange plotted(from, to);

    auto progress = std::make_unique<Vtl15CegProgress>(Vtl15IegProgress::ProgressType_Processing,
                                                       kPlotProgressFlags,
                                                       uint(kProgressPerGroup * groups.size()));
    Vtl15CegProgressManager::instance()->showCancelButton();
    // Set before the cancel signal is connected, so that this start cannot overwrite a cancel.
    m_continue.store(true);
    connect(progress.get(), &Vtl15IegProgress::signalActionCanceled, this,
            &Vtl15CwvMeasurementsPreview::progressStop, Qt::DirectConnection);

    Vtl15CegrGraphAnalysisTimeplot::PlotData plotData;
    int group = 0;
    const Vtl15CestSchemaProvider& provider = facts.schema();
    for (const auto& entry : groups) {
        const ColumnAveraging choice =
            columnAveraging(provider, entry.second, ColumnAveraging(Averaging(entry.first), false));
        if (!provider.a1Schema())
            break;
        const Vtl15CmstA1Files files(provider.a1Schema()->columns());
        std::shared_ptr<Vtl15IestTableReader> reader(
            Vtl15::createTableReader(*archiver, provider, choice, files.files(), entry.second,
                                     plotted, tddCurrentLeft(), tddCurrentRight(), m_sortingCache));
        if (!reader) {
            qWarning() << "Pointer is NULL.";
            break;
        }
        auto data = std::make_shared<Vtl15CmstAggregatedPlotData>(reader, plotted);
        // An archive file keeps the overview of the plot's rows in the user's cache folder:
        // the first screen reads it instead of every row. Before a plot of these columns made
        // its own, the one the import made of the point's whole table serves it.
        if (const auto* file = dynamic_cast<const Vtl15CeaArchiverTRVAR20*>(archiver)) {
            // The plot's key is made from point, averaging, columns, range and both TDD currents,
            // the inputs its rows depend on. The table's key needs neither columns nor range nor
            // currents, since that overview covers the whole table.
            data->setOverviewFile(std::make_shared<Vtl15CmstRowOverviewFile>(
                file->fileName(),
                Vtl15CmstRowOverviewFile::plotKey(pointIndex, entry.first, entry.second, plotted,
                                                  tddCurrentLeft(), tddCurrentRight())));
            data->setTableOverviewFile(std::make_shared<Vtl15CmstRowOverviewFile>(
                file->fileName(),
                Vtl15CmstRowOverviewFile::tableKey(pointIndex, entry.first, choice.decorated())));
        }
        // The thread gets the data and the flag as plain pointers. Both outlive it: the data
        // through the shared pointer of this pass, the flag as a member of the page.
        Vtl15CestDateTimePlotThread thread(data.get(), &m_continue);
        WorkerThreadRunner runner(kPlotPollMs);
        runner.setProceedFlag(&m_continue);
        // group is captured by value; with two groups the second one starts at 100 of 200 and adds
        // its thread's progress to that.
        runner.setProgress([&progress, &thread, group] {
            progress->slotSetValue(uint(kProgressPerGroup * group + thread.progress()));
        });
        runner.run(thread);
        if (data->columnCount() > 0)
            plotData.append(data);
        ++group;
    }
    // A cancelled or empty reading ends without a window; the progress object is freed on return
    // by its unique_ptr.
    if (!m_continue.load() || plotData.isEmpty())
        return;

    const Vtl15CpaPlot& plot =
        Vtl15CagPresenterAnalysisConfiguration::instance()->configuration()->plot();
    showPlot(QSharedPointer<Vtl15CegrGraphAnalysisTimeplot>::create(
                 plotData, plotted, qMakePair(0, 0), plot.backgroundColor(), plot.gridColor(),
                 plotPenWidth, plot),
             title, kTimePlotType, plotted, false);
}

void Vtl15CwvMeasurementsPreview::slotOpenTimePlot()
{
    const GenerationGuard guard(this);
    const Columns columns = selectedPlotColumns();
    // Rows and period are fixed before the plot is read, so the two functions passed on return
    // these values whatever happens to the selection meanwhile. The period is the duration of the
    // first selected row; without a selection it stays 0.
    const Vtl15CmtDateTimeRange rows = selectedRowsRange();
    qint64 period = 0;
    if (m_model && m_selection && m_selection->hasSelection())
        period = m_model->rowDuration(m_selection->rowSpan().first).nanoseconds();
    openDataPlot(
        tr("Time plot"), columns, [rows] { return rows; }, [period] { return period; });
}

void Vtl15CwvMeasurementsPreview::openSpectrum(bool harmonics)
{
    const Vtl15IeaArchiver* archiver = archive();
    if (!archiver)
        return;
    const GenerationGuard guard(this);
    // The rows are read from the first selected to the last; the plot names the time they stand
    // for, the first row's interval included.
    const Vtl15CmtDateTimeRange range = selectedRowsRange();
    const Vtl15CmtDateTimeRange intervals = selectedIntervalsRange();
    const int pointIndex = aggregationPointIndex();
    auto progress = std::make_unique<Vtl15CegProgress>(Vtl15IegProgress::ProgressType_Processing,
                                                       kPlotProgressFlags, 0);
    Vtl15CegProgressManager::instance()->showCancelButton();
    m_continue.store(true);
    connect(progress.get(), &Vtl15IegProgress::signalActionCanceled, this,
            &Vtl15CwvMeasurementsPreview::progressStop, Qt::DirectConnection);
    // Lets pending events through, such as the painting of the progress display, before the
    // builder occupies this thread.
    QCoreApplication::processEvents();

    const int display = m_ui.comboBox_harmonics->currentIndex();
    const HarmonicsSpectrumModeClassifier mode = [harmonics,
                                                  display](const HarmonicsSpectrumQuantities&) {
        // Absolute display gives mode 0. With the display index at 2, relative to RMS, harmonics
        // get mode 2 and interharmonics 2 + 2 = 4.
        if (display != kHarmonicsRelativeH01 && display != kHarmonicsRelativeRms)
            return 0;
        return harmonics ? display : display + kInterharmonicModeOffset;
    };
    // For the harmonics spectrum, powers and the angle join voltage and current; for
    // interharmonics only the voltage and current harmonics are passed beside the interharmonic
    // codes.
    const QList<quint8> harmonicCodes = harmonics
        ? QList<quint8>(std::begin(kHarmonicsSpectrumTypes), std::end(kHarmonicsSpectrumTypes))
        : QList<quint8>{MTVoltageHarmonics, MTCurrentHarmonics};
    const QList<HarmonicsSpectrumSeries> series = harmonicsSpectrumBuilder(
        harmonicCodes, {MTVoltageInterharmonics, MTCurrentInterharmonics}, harmonics, *archiver,
        pointIndex, *m_ui.m_measurementsTableView, range, m_sortingCache, mode,
        [this](const Vtl15CmgValueType& type) { return measureShownUnit(type); });
    if (!m_continue.load())
        return;
    Vtl15CegrGraphAnalysisHarmonics::Models models;
    for (const HarmonicsSpectrumSeries& one : series)
        models.append(one);
    const Vtl15CpaPlot& plot =
        Vtl15CagPresenterAnalysisConfiguration::instance()->configuration()->plot();
    // The plot type None marks an axis that is not time, which makes showPlot() write the
    // intervals into the data panel.
    showPlot(QSharedPointer<Vtl15CegrGraphAnalysisHarmonics>::create(
                 models, harmonics, plot.backgroundColor(), plot.gridColor(), plotPenWidth, plot),
             harmonics ? tr("Harmonics") : tr("Interharmonics"), PlotType(PlotType::None),
             intervals, false);
}

void Vtl15CwvMeasurementsPreview::slotOpenHarmonics()
{
    openSpectrum(true);
}

void Vtl15CwvMeasurementsPreview::slotOpenInterharmonics()
{
    openSpectrum(false);
}

Vtl15CwiPlot* Vtl15CwvMeasurementsPreview::showPlot(const QSharedPointer<Vtl15CegrGraph>& graph,
                                                    const QString& title, PlotType type,
                                                    const Vtl15CmtDateTimeRange& range,
                                                    bool firstSwitch)
{
    Vtl15IwvPlotScreens* screens = Vtl15IwvPlotScreens::installed();
    Vtl15CwiPlot* window =
        screens ? screens->plotScreen(m_ui.checkBox_newWindow->isChecked()).window : nullptr;
    // Tested before the plot widget is created, so a missing screen leaves nothing to free.
    // Callers get null and have nothing more to do.
    if (!window)
        return nullptr;
    auto* plot = new Vtl15CwgpCompositePlotMarkers(nullptr, 0, true, true, false, type);
    // A plot whose horizontal axis is no time (a spectrum's orders) names the time range its
    // values were taken from in its data panel; a time plot's panel reads its own axis.
    Vtl15CwgrGraphDetails* details = plot->graphDetails();
    if (details && !type.isTimePlot() && range.begin().isValid() && range.end().isValid()) {
        details->setEventBegin(range.begin());
        details->setEventEnd(range.end());
    }
    window->setPlot(graph, plot, title, Vtl15CmstSingleEvent(), false, type);
    // A time plot shows under it where the recorded events lie.
    if (type.isTimePlot() && m_eventsProjection && m_context)
        plot->setEventsHistorySource(m_eventsProjection.data(), m_context->selection());
    // The report data are read for the same range the plot is given, so that a printout describes
    // what is on screen.
    window->setReportData(plotReportData(range));
    window->setEventNavigationVisible(false);
    // firstSwitch has this one use: the waveform plot passes true and offers the CSV export, time
    // plots and spectra pass false. The window is shown last, when its graph, events and report
    // data are in place.
    window->setExportToCsvAvailable(firstSwitch);
    screens->showPlotScreen(window);
    return window;
}

Reports::ReportsDataPlot
Vtl15CwvMeasurementsPreview::plotReportData(const Vtl15CmtDateTimeRange& range) const
{
    Reports::ReportsDataPlot data;
    if (!m_context || !m_context->archiver())
        return data;
    const int pointIndex = aggregationPointIndex();
    const Vtl15CestSchemaProvider& provider = point(pointIndex)->schema();
    Vtl15CarPlot adapter(&data, &provider.point(), range, m_context->archiver());
    // The adapter writes into data through the pointer it was given, so a failure may leave it
    // partly filled; it is then replaced by an empty one. The location text is added in either
    // case.
    const Status status = adapter.adapt(pointIndex);
    if (status != Status_Ok) {
        qWarning() << "Unable to adapt data. Status:" << statusToString(status);
        data = Reports::ReportsDataPlot();
    }
    // The printout and the CSV export name the recording's position as the reports do.
    if (const std::unique_ptr<Reports::ReportsModelAdditionalDataAdapter> header =
            createReportHeaderAdapter(pointIndex))
        data.setLocationText(header->gpsLocationText());
    return data;
}

void Vtl15CwvMeasurementsPreview::slotTableClicked(const QModelIndex& modelIndex)
{
    // Only a click on a set waveform marker goes on: the column must be the marker column and its
    // cell true.
    if (!m_oscillograms || !m_model || !modelIndex.isValid()
        || !m_ui.m_measurementsTableView->isOscillogramColumn(modelIndex.column())
        || !m_model->data(modelIndex).toBool())
        return;
    const Vtl15CmtDateTime t = m_model->rowDateTime(modelIndex.row());
    const Vtl15CestMeasurementsPoint* facts = point(aggregationPointIndex());
    if (!facts)
        return;
    Vtl15CegrSeriesGraph::Models models;
    // Types without a waveform at the row's time are skipped, so the plot holds only those the
    // reader reports as available.
    for (const Vtl15CmgValueType& type : m_oscillograms->valueTypes()) {
        if (!m_oscillograms->isAvailable(type, t))
            continue;
        models.append(QSharedPointer<Vtl15CmstOscillogramPlotModel>::create(
            Vtl15CmgValueTypeWithUnit(type, facts->main(), kUnitStored),
            m_oscillograms->read(type, t, false)));
    }
    const auto graph =
        QSharedPointer<Vtl15CegrSeriesGraph>::create(models, plotColour, plotPenWidth);
    // The axis limits are signed; a negative one cast to quint64 would become a huge time, so it
    // is raised to 0 first.
    Vtl15CmtDateTime from(quint64(qMax<qint64>(0, graph->horizontalBegin())));
    const Vtl15CmtDateTime to(quint64(qMax<qint64>(0, graph->horizontalEnd())));
    if (to < from) {
        qWarning() << " rFrom:" << from << " rTo:" << to;
        from = to;
    }
    showPlot(graph, tr("Waveform"), PlotType(PlotType::None), Vtl15CmtDateTimeRange(from, to),
             true);
}

void Vtl15CwvMeasurementsPreview::slotShowRelatedEvents(
    const QSet<Vtl15CmgValueMacroType>& macroTypes, const Vtl15CmtDateTimeRange& dateTimeRange)
{
    if (!m_context || !m_events)
        return;
    QVector<Vtl15CmstSingleEvent> related;
    // The reader's answer is narrowed again: an event must begin inside the range, both ends
    // included, and be of a wanted macro type. One that began earlier and lasts into the range is
    // left out.
    for (const Vtl15CmstSingleEvent& event : m_events->events(dateTimeRange, macroTypes)) {
        const Vtl15CmtDateTime begin = event.begin();
        if (begin < dateTimeRange.begin() || dateTimeRange.end() < begin)
            continue;
        if (macroTypes.contains(Vtl15CmgValueMacroType(event.eventId().valueType())))
            related.append(event);
    }
    if (related.isEmpty())
        return;
    // A copy, so that narrowing the range for the dialog leaves the analysis selection as it is.
    // The related events go into a marker set of their own, which feeds the dialog's reader, while
    // the context's markers are passed to the model beside it.
    auto selection = QSharedPointer<Vtl15CpaSelection>::create(*m_context->selection());
    selection->setSelectedRange(dateTimeRange.begin(), dateTimeRange.end());
    auto markers = QSharedPointer<Vtl15CmstEventsMarkers>::create();
    markers->setEvents(related);
    const QSharedPointer<Vtl15IestEventsReader> reader(new Vtl15CestEventsMarkedReader(
        markers, selection->range(), m_events->passivePowerMethod()));
    const auto model = QSharedPointer<Vtl15CmstEventsQTableModel>::create(
        selection, reader, m_context->eventsMarkers(), m_oscillograms, m_rmsFromOscillograms,
        m_transients, m_signalling);
    model->setDateTimeRange(selection->range());
    model->setMacroTypes(m_events->macroTypes());
    // The dialog is modal and lives on the stack, so its connection ends with it. An event opened
    // from it is passed on as signalOpenPlotEvent().
    Vtl15CdaSelectedEvents dialog(this, model);
    connect(&dialog, &Vtl15CdaSelectedEvents::signalOpenPlotEvent, this,
            &Vtl15CwvMeasurementsPreview::slotOpenPlotEventFromLevelPeriod);
    dialog.exec();
}

Reports::ReportAdditionalData Vtl15CwvMeasurementsPreview::reportHeader() const
{
    // The user's own report texts are the base. With an archive the adapter applies the
    // recording's data to them; without one they are returned unchanged.
    const Reports::ReportAdditionalData data =
        Vtl15CagPresenterReport::instance()->reportsData()->userReportAdditionalData();
    const std::unique_ptr<Reports::ReportsModelAdditionalDataAdapter> adapter =
        createReportHeaderAdapter(aggregationPointIndex());
    return adapter ? adapter->applyTo(data) : data;
}

std::unique_ptr<Reports::ReportsModelAdditionalDataAdapter>
Vtl15CwvMeasurementsPreview::createReportHeaderAdapter(int pointIndex) const
{
    if (!m_context || !m_context->archiver())
        return nullptr;
    const Vtl15CestSchemaProvider& provider = point(pointIndex)->schema();
    // The point number comes from the schema of the asked point, so a header is right only for the
    // point index it was made with.
    return std::make_unique<Reports::ReportsModelAdditionalDataAdapter>(
        quint8(provider.point().additional().pointNumber()), provider.general().analyzerType(),
        m_context->archiver(), gpsEntryName());
}

void Vtl15CwvMeasurementsPreview::slotOpenReport()
{
    if (!m_context)
        return;
    const Reports::ReportAdditionalData header = reportHeader();
    const Vtl15CestMeasurementsPoint* facts = point(aggregationPointIndex());
    const QString mainText =
        Vtl15CegValueTypeNamer::averagingText(quint8(facts ? facts->main() : Averaging_Undefined));
    const QString additionalText = Vtl15CegValueTypeNamer::averagingText(
        quint8(facts ? facts->additional() : Averaging_Undefined));
    const GenerationGuard guard(this);
    // The currents are worked out anew, so that the report gets those of the present selection
    // range, and the members stay equal to what the report was given.
    m_autoTddLeft = autoTddCurrent(false);
    m_autoTddRight = autoTddCurrent(true);
    m_reportNorm->open(this, m_context, header, m_ui.checkBox_newWindow->isChecked(), m_autoTddLeft,
                       m_autoTddRight, mainText, additionalText);
}

bool Vtl15CwvMeasurementsPreview::runStandardReport()
{
    // Takes the same inputs as slotOpenReport() but returns the result of generate() to the
    // caller; false also stands for a missing context.
    if (!m_context)
        return false;
    const Reports::ReportAdditionalData header = reportHeader();
    const Vtl15CestMeasurementsPoint* facts = point(aggregationPointIndex());
    const QString mainText =
        Vtl15CegValueTypeNamer::averagingText(quint8(facts ? facts->main() : Averaging_Undefined));
    const QString additionalText = Vtl15CegValueTypeNamer::averagingText(
        quint8(facts ? facts->additional() : Averaging_Undefined));
    const GenerationGuard guard(this);
    m_autoTddLeft = autoTddCurrent(false);
    m_autoTddRight = autoTddCurrent(true);
    return m_reportNorm->generate(this, m_context, header, m_autoTddLeft, m_autoTddRight, mainText,
                                  additionalText);
}

void Vtl15CwvMeasurementsPreview::prepareStandardReport()
{
    if (!m_context || !m_context->archiver())
        return;
    // The currents are passed on directly and leave m_autoTddLeft and m_autoTddRight alone.
    // bindAnalysis() stops what was begun here when another recording is bound.
    m_reportNorm->prepare(m_context, autoTddCurrent(false), autoTddCurrent(true));
}

Vtl15CwvMeasurementsPreview::Columns Vtl15CwvMeasurementsPreview::reportColumns()
{
    const Vtl15CestMeasurementsPoint* facts = point(aggregationPointIndex());
    if (!facts)
        return Columns();
    // Unlike in selectedPlotColumns(), waveform columns are passed on and no limit applies.
    // Without a model or a selection the list stays empty, and reportColumns() is asked all the
    // same.
    Columns selected;
    if (m_model && m_selection) {
        for (int column : m_selection->selectedColumns()) {
            if (column < 1)
                continue;
            const Vtl15CmstAggregateQTableModel::ColumnValueType type =
                m_model->valueTypeOfColumn(column);
            selected.append(Vtl15CmgValueTypeWithUnit(type.first, Averaging(type.second),
                                                      measureShownUnit(type.first)));
        }
    }
    return Vtl15CestMeasurementsColumns(*facts).reportColumns(selected);
}

std::shared_ptr<ReportsUserGeneratorGui> Vtl15CwvMeasurementsPreview::userReportGenerator()
{
    if (!m_context)
        return nullptr;
    // The report's reading leaves the shared sorting cache as it found it.
    struct CacheKeeper
    {
        QSharedPointer<RamSortingCache> cache;
        RamSortingCache saved;
        // Restoring in the destructor covers each return below. keeper is declared before the
        // reader and so is destroyed after it, when the generator to return has already been made.
        ~CacheKeeper()
        {
            if (cache)
                *cache = saved;
        }
    } keeper{m_sortingCache, m_sortingCache ? *m_sortingCache : RamSortingCache()};

    const int pointIndex = aggregationPointIndex();
    const Vtl15CestMeasurementsPoint* facts = point(pointIndex);
    if (!facts)
        return nullptr;
    // The reader covers the selected rows only, while the table on screen covers the whole
    // selection range. The averaging is chosen from the ticked entries, as it is for the table.
    const std::shared_ptr<Vtl15IestTableReader> reader = createTableReader(
        reportColumns(), plotAveraging(facts->additional()), pointIndex, selectedRowsRange());
    if (!reader)
        return nullptr;
    const Reports::ReportAdditionalData header = reportHeader();
    return m_reportUser->generate(
        reader, sharedWaveforms(m_oscillograms), m_context, header, locale(),
        m_ui.comboBox_prefix_power->currentIndex(), m_ui.comboBox_prefix_energy->currentIndex(),
        m_ui.comboBox_harmonics->currentIndex() == kHarmonicsAbsolute, pointIndex);
}

void Vtl15CwvMeasurementsPreview::slotOpenReportUser()
{
    const GenerationGuard guard(this);
    if (const std::shared_ptr<ReportsUserGeneratorGui> generator = userReportGenerator())
        m_reportUser->show(this, generator, m_ui.checkBox_newWindow->isChecked());
}

void Vtl15CwvMeasurementsPreview::slotSaveQuickUserCsvReport()
{
    const GenerationGuard guard(this);
    if (const std::shared_ptr<ReportsUserGeneratorGui> generator = userReportGenerator())
        m_reportUser->saveCsv(this, generator);
}

void Vtl15CwvMeasurementsPreview::slotCopyToClipboard()
{
    const std::shared_ptr<ReportsUserGeneratorGui> generator = userReportGenerator();
    if (!generator)
        return;
    // Counted before any copying: exactly 1000000 cells are still copied, one more brings up the
    // message instead.
    if (generator->cellCount() > kClipboardCellLimit) {
        Vtl15IdgMessages::exec(Message_TooManyCellsToCopy);
        return;
    }
    generator->copyToClipboard();
}

void Vtl15CwvMeasurementsPreview::slotOpenReportEnergyCalculator()
{
    if (!m_context || !m_context->archiver())
        return;
    // The calculation prices under a copy: the options may change while the report is open.
    const Vtl15CpcTariffs tariffs(
        Vtl15CagPresenterConfiguration::instance()->configuration()->tariffs());
    const Vtl15CmtDateTimeRange selectionRange = m_context->selection()->range();
    // The selected rows are priced whole, the first one's interval included.
    Vtl15CmtDateTimeRange range = selectedIntervalsRange();
    // A time of 0 at either end stands for no selected rows; the whole analysis range is priced
    // then.
    if (range.begin().nanoseconds() == 0 || range.end().nanoseconds() == 0)
        range = selectionRange;
    // The unique_ptr owns the window until a screen has taken it, so a failed calculation, missing
    // report screens or a refused placing deletes it on return. The calculation comes before the
    // placing, so that a failure shows only the message.
    auto window = std::make_unique<Vtl15CwiReportEnergyCost>(this);
    const Status status = window->calculate(
        range, m_context->archiver(), tariffs, tableColumns().first, shownUnitFunction(),
        reportHeader(), m_sortingCache, aggregationPointIndex(), selectionRange);
    if (status != Status_Ok) {
        Vtl15IdgMessages::exec(Message_ReportNotEnoughData);
        return;
    }
    const GenerationGuard guard(this);
    Vtl15IwvReportScreens* screens = Vtl15IwvReportScreens::installed();
    // The report screen takes the window over. A new screen gets the norm report's size: one
    // opened without a size would show no more than its title bar around the report.
    const QSize size(Vtl15CwvMeasurementsPreviewReport50160::kScreenWidthPx,
                     Vtl15CwvMeasurementsPreviewReport50160::kScreenHeightPx);
    if (screens && screens->placeReport(window.get(), m_ui.checkBox_newWindow->isChecked(), size))
        window.release();
}

Vtl15CwvMeasurementsPreview::Columns Vtl15CwvMeasurementsPreview::summaryColumns(bool powerFactors,
                                                                                 bool forPlot)
{
    const Vtl15CestMeasurementsPoint* facts = point(aggregationPointIndex());
    if (!facts)
        return Columns();
    Columns columns =
        Vtl15CestMeasurementsColumns(*facts).summaryColumns(powerFactors, columnOptions());
    // Only a plot has a limit: the surplus is cut off after the message. summaryReader() and
    // summaryAvailable() ask with forPlot false, so a mere check brings up no message.
    if (forPlot && columns.size() > kMaxPlotColumns) {
        Vtl15IdgMessages::exec(Message_TooManyValuesSelected, {QString::number(kMaxPlotColumns)});
        columns.resize(kMaxPlotColumns);
    }
    return columns;
}

std::shared_ptr<Vtl15IestTableReader> Vtl15CwvMeasurementsPreview::summaryReader(bool powerFactors)
{
    if (!m_context)
        return nullptr;
    const int pointIndex = aggregationPointIndex();
    const Vtl15CestMeasurementsPoint* facts = point(pointIndex);
    if (!facts)
        return nullptr;
    // Reads the whole analysis range at the main averaging, whatever rows or columns are selected
    // in the table. With no summary columns the result is null.
    return createTableReader(summaryColumns(powerFactors, false), facts->main(), pointIndex,
                             m_context->selection()->range());
}

bool Vtl15CwvMeasurementsPreview::summaryAvailable(bool powerFactors)
{
    // A single column makes no summary.
    if (summaryColumns(powerFactors, false).size() <= 1)
        return false;
    // The check opens a reader and sets up the summary over it, since the columns alone do not
    // tell whether the range holds data.
    const std::shared_ptr<Vtl15IestTableReader> reader = summaryReader(powerFactors);
    if (!reader)
        return false;
    Vtl15CmaAggregatedDataSummarizeCalculated summary(reader, m_context->selection()->timeShift(),
                                                      m_context->selection()->timeShiftMode());
    return summary.hasData();
}

void Vtl15CwvMeasurementsPreview::updateSummaryAction()
{
    // Asks for the variant with power factors because the table report is built from it; the
    // plot's variant may be lacking without taking the action away.
    m_actionSummarize->setEnabled(m_context && summaryAvailable(true));
}

void Vtl15CwvMeasurementsPreview::slotSummarize()
{
    if (!m_context)
        return;
    // Three outcomes: with data for the plot, the plot is opened and the table report follows;
    // with data for the table only, a message explains the missing plot and the report still
    // follows; with neither, a message ends the action. The columns without power factors decide
    // on the plot, those with them on the table.
    if (summaryAvailable(false)) {
        const GenerationGuard guard(this);
        const std::shared_ptr<Vtl15IestTableReader> reader = summaryReader(false);
        Vtl15CmtDateTimeRange range;
        qint64 period = 0;
        if (reader) {
            Vtl15CmaAggregatedDataSummarizeCalculated summary(
                reader, m_context->selection()->timeShift(),
                m_context->selection()->timeShiftMode());
            range = summary.dateTimeRange();
            // The duration of row 0 becomes the period, so that openDataPlot() starts one interval
            // before the summary's range; without a valid row it stays 0.
            if (reader->seekToIndex(0).isValid())
                period = reader->rowDuration().nanoseconds();
        }
        openDataPlot(
            tr("Graphical Summary"), summaryColumns(false, true), [range] { return range; },
            [period] { return period; });
    } else if (!summaryAvailable(true)) {
        Vtl15IdgMessages::exec(Message_NoTableSummary, {tr("Not enough data.")});
        return;
    } else {
        Vtl15IdgMessages::exec(Message_NoGraphicalSummary, {tr("Not enough data.")});
    }

    const GenerationGuard guard(this);
    // The table gets a reader of its own, asked for with the power factors; the plot's reader was
    // opened without them.
    const std::shared_ptr<Vtl15IestTableReader> reader = summaryReader(true);
    const Reports::ReportAdditionalData header = reportHeader();
    const std::shared_ptr<ReportsUserGeneratorGui> generator = m_reportSummarize->generate(
        reader, m_context, header, locale(), m_ui.comboBox_prefix_power->currentIndex(),
        m_ui.comboBox_prefix_energy->currentIndex(),
        m_ui.comboBox_harmonics->currentIndex() == kHarmonicsAbsolute);
    if (generator)
        m_reportSummarize->show(this, generator, m_ui.checkBox_newWindow->isChecked());
}

void Vtl15CwvMeasurementsPreview::slotOpenPlotEventFromLevelPeriod(
    const Vtl15CmstSingleEvent& event)
{
    emit signalOpenPlotEvent(event);
}

} // namespace Vtl15
