/*
 * Shows the events of an analysis in two tables, one of all events and one of the marked ones, and
 * opens plots, reports and dialogs from them. bindAnalysis takes the readers, builds the history
 * projection and one model per table and ends in slotPresentationChanged, which rebuilds the type
 * boxes and filters both tables by them. Signals of the toolbox and the tables arrive in slots
 * that mostly act on the tab in front. Both event dialogs work alike: the chosen events go into a
 * private set of marks, a reader over that set feeds a new model, and the dialog shows it modally.
 */
#include "Vtl15CwvEventsPreview.h"

#include "ArchiveEntryNames.h"
#include "EventPlotData.h"
#include "EventsPreviewTables.h"
#include "ReportsData.h"
#include "ReportsModelAdditionalDataAdapter.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CdaSelectedEvents.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CegrGraphAnalysisAnsiCbema.h"
#include "Vtl15CegrGraphAnalysisPeriodValue.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CestEventsMarkedReader.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmaHistoryProjectionEvents.h"
#include "Vtl15CmstEventsMarkedQTableModel.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CpaConfiguration.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgCheckBoxHtml.h"
#include "Vtl15CwgEventsPreviewPage.h"
#include "Vtl15CwgEventsPreviewToolbox.h"
#include "Vtl15CwgSelfSizedColumnsTableView.h"
#include "Vtl15IestEventsReader.h"
#include "Vtl15VoltageEventCodes.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabWidget>

namespace Vtl15 {

namespace {

// Values of the RVC components: on a phase, and a phase of the polyphase change.
constexpr qint32 kRvcComponentValue = 2;
constexpr qint32 kRvcPolyphaseComponentValue = 3;
// A phase mask has three bits and is shifted to bits 5 to 7 of an event code: mask 5 becomes 160.
constexpr int kPhaseShift = 5;
constexpr qint32 kEventLowByteMask = 0xFF;
// Masks 1 to 7 are the non-empty combinations of three phase bits.
constexpr int kLastPhaseMask = 7;
// The value of the polyphase RVC's series in a value/duration plot.
constexpr qint32 kRvcSeriesValue = 254;
// Every event kind, one history line per event measure.
constexpr int kProjectionAllKinds = 1;

// The rows of an events table are painted in the event colours of the user's analysis
// configuration; the presenter lives for the whole run, so the model may keep the record.
void paintWithConfiguredColours(Vtl15CmstEventsQTableModel& model)
{
    model.setPlotEvent(
        &Vtl15CagPresenterAnalysisConfiguration::instance()->configuration()->plotEvent());
}

} // namespace

Vtl15CwvEventsPreview::Vtl15CwvEventsPreview(QWidget* parent)
    : Vtl15IwvPreview(parent)
{
    m_ui.setupUi(this);
    // Read before the first fit, because fitSidePanel overwrites the maximum. It remains the lower
    // bound of the panel's width.
    m_sidePanelWidth = m_ui.widget->maximumWidth();
    // eventFilter sees the viewport's resize events and fits the panel again.
    m_ui.scrollArea_3->viewport()->installEventFilter(this);
    retranslate();

    // toggled also comes from setChecked in code, so chosenEventTypes has to block this box's
    // signals when it updates it.
    connect(m_ui.checkBox_selectAll, &QCheckBox::toggled, this,
            [this](bool checked) { setAllRows(m_ui.verticalLayoutEvents, checked); });
    // Both tables share the same slots. Slots without an event argument find the table meant
    // through currentPage().
    for (Vtl15CwgEventsPreviewPage* page : {m_ui.view_Points, m_ui.view_Markers}) {
        connect(page, &Vtl15CwgEventsPreviewPage::signalUpdateButtons, this,
                &Vtl15CwvEventsPreview::slotUpdateButtons);
        connect(page, &Vtl15CwgEventsPreviewPage::signalSetNewWindow, this,
                &Vtl15CwvEventsPreview::slotSetNewWindow);
        connect(page, &Vtl15CwgEventsPreviewPage::signalEventMarked, this,
                &Vtl15CwvEventsPreview::slotEventMarkToggle);
        connect(page, &Vtl15CwgEventsPreviewPage::signalPreviousEventPlot, this,
                &Vtl15CwvEventsPreview::slotPreviousEventPlot);
        connect(page, &Vtl15CwgEventsPreviewPage::signalNextEventPlot, this,
                &Vtl15CwvEventsPreview::slotNextEventPlot);
        connect(page, &Vtl15CwgEventsPreviewPage::signalOpenPlotEvent, this,
                &Vtl15CwvEventsPreview::slotOpenPlotEvent);
        connect(page, &Vtl15CwgEventsPreviewPage::signalOpenPolyphaseEventComponentsTable, this,
                &Vtl15CwvEventsPreview::slotOpenPolyphaseEventComponentsTable);
    }
    connect(m_ui.tabWidget_Events, &QTabWidget::currentChanged, this,
            &Vtl15CwvEventsPreview::slotUpdateButtons);
    connect(m_ui.EventsPreviewToolbox, &Vtl15CwgEventsPreviewToolbox::signalShowPlot, this,
            &Vtl15CwvEventsPreview::slotOpenPlotEvent);
    connect(m_ui.EventsPreviewToolbox, &Vtl15CwgEventsPreviewToolbox::signalShowLevelPeriod, this,
            &Vtl15CwvEventsPreview::slotOpenPlotLevelPeriod);
    connect(m_ui.EventsPreviewToolbox, &Vtl15CwgEventsPreviewToolbox::signalShowAnsiCbema, this,
            &Vtl15CwvEventsPreview::slotOpenPlotAnsiCbema);
    connect(m_ui.EventsPreviewToolbox, &Vtl15CwgEventsPreviewToolbox::signalReportUser, this,
            &Vtl15CwvEventsPreview::slotOpenReportUser);

    // What is registered here must be taken out again in the destructor, widget by widget.
    Vtl15CegProgressManager* progress = Vtl15CegProgressManager::instance();
    progress->addLockedWidget(m_ui.EventsPreviewToolbox);
    progress->addLockedWidget(m_ui.checkBox_selectAll);
    progress->addLockedWidget(m_ui.widget_eventsTypes);
    progress->addLockedWidget(m_ui.tabWidget_Events);
    Vtl15CesStyler::instance()->applyStyleSheet(this);
    slotUpdateButtons();
}

Vtl15CwvEventsPreview::~Vtl15CwvEventsPreview()
{
    // The manager is a shared instance that can outlive this page. The widgets are still alive in
    // the destructor's body and are taken out before they are destroyed with the page.
    Vtl15CegProgressManager* progress = Vtl15CegProgressManager::instance();
    progress->removeLockedWidget(m_ui.EventsPreviewToolbox);
    progress->removeLockedWidget(m_ui.checkBox_selectAll);
    progress->removeLockedWidget(m_ui.widget_eventsTypes);
    progress->removeLockedWidget(m_ui.tabWidget_Events);
}

void Vtl15CwvEventsPreview::retranslate()
{
    // Without the form's widgets there is nothing to translate.
    if (!m_ui.groupBox)
        return;
    m_ui.retranslateUi(this);
    retranslateRows(m_ui.verticalLayoutEvents);
    // Translated captions can be wider or narrower than the old ones, so the panel is fitted after
    // the rows have their new texts.
    fitSidePanel();
}

// Makes the side panel wide enough for its widest type box, but never narrower than the form made
// it. Say the form gives 240, the panel is 240 wide and its viewport 210, so around is 30: a box
// ending at 260 makes the panel 290 wide, while one ending at 180 needs 210 and leaves it at 240.
void Vtl15CwvEventsPreview::fitSidePanel()
{
    QWidget* panel = m_ui.widget;
    int width = m_sidePanelWidth;
    // Each type's box whole in the room the panel leaves the list's viewport: what the panel
    // holds around the viewport stays as it is laid out now.
    QWidget* list = m_ui.scrollAreaWidgetContents_3;
    const int around = panel->width() - m_ui.scrollArea_3->viewport()->width();
    // A panel that is not shown has no dependable layout to measure, so it gets the form's width
    // until a later call.
    if (panel->isVisible() && around > 0) {
        int widest = 0;
        for (Vtl15CwgCheckBoxHtml* box : typeCheckBoxes(m_ui.verticalLayoutEvents)) {
            // isVisibleTo leaves out boxes that were hidden on purpose. The box's right end is its
            // position in the list plus the width it would like, not the width it was given.
            if (box->isVisibleTo(list))
                widest = qMax(widest, box->mapTo(list, QPoint(0, 0)).x() + box->sizeHint().width());
        }
        width = qMax(width, around + widest);
    }
    // setFixedWidth resizes the viewport, and eventFilter then calls this method again. A width
    // that comes out unchanged ends that round here.
    if (panel->minimumWidth() == width && panel->maximumWidth() == width)
        return;
    panel->setFixedWidth(width);
}

void Vtl15CwvEventsPreview::showEvent(QShowEvent* event)
{
    Vtl15IwvPreview::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

Vtl15ImaHistoryProjection* Vtl15CwvEventsPreview::historyProjection() const
{
    return m_projection.data();
}

bool Vtl15CwvEventsPreview::hasPolyphaseType(const QSet<Vtl15CmgValueMacroType>& types)
{
    // One fitting type is enough. bindAnalysis hands the result to both tables through
    // setPolyphaseAvailable.
    for (const Vtl15CmgValueMacroType& type : types) {
        const quint8 measure = quint8(type.measureType());
        const qint32 value = type.value();
        // A dip, swell or interruption recorded per phase or as a polyphase event; codes whose
        // low byte is 240 or more are no event codes.
        const bool groupedVoltage = measure == kEventMeasureVoltage
            && eventWireCodes().contains(eventKind(value))
            && (value & (kPerPhaseEventBit | kPolyphaseEventBit)) != 0
            && (value & kEventLowByteMask) < kFirstNonEventLowByte;
        if (groupedVoltage || isPolyphaseRvc(measure, quint8(type.channel())))
            return true;
    }
    return false;
}

void Vtl15CwvEventsPreview::bindAnalysis(const QSharedPointer<Vtl15CmaAnalysisContex>& context,
                                         const QSharedPointer<Vtl15IestEventsReader>& events,
                                         const WaveformReader& oscillograms,
                                         const WaveformReader& rmsFromOscillograms,
                                         const WaveformReader& transients,
                                         const WaveformReader& signalling)
{
    m_context = context;
    m_events = events;
    m_oscillograms = oscillograms;
    m_rmsFromOscillograms = rmsFromOscillograms;
    m_transients = transients;
    m_signalling = signalling;
    // Dropped before the early return, so a page without context or reader has no projection
    // either; chosenEventTypes and withheldEventTypes then give empty sets and the tables are
    // filtered by nothing.
    m_projection.reset();
    if (!m_context || !m_events) {
        slotPresentationChanged();
        return;
    }

    m_projection = QSharedPointer<Vtl15CmaHistoryProjectionEvents>::create(kProjectionAllKinds);
    // The history band's lines in the same configured event colours as the tables' rows.
    m_projection->setPlotEvent(
        &Vtl15CagPresenterAnalysisConfiguration::instance()->configuration()->plotEvent());
    m_projection->bind(m_context->archiver(), m_events, m_context->eventsMarkers(),
                       m_context->selection());
    // Linked in both directions: a click on a history line moves the row in the table, and an
    // event selected in the table selects its type in the history.
    for (Vtl15CwgEventsPreviewPage* page : {m_ui.view_Points, m_ui.view_Markers}) {
        connect(m_projection.data(),
                &Vtl15ImaHistoryProjectionEvents::signalSingleClickMacrotypeSelect, page,
                &Vtl15CwgEventsPreviewPage::slotSetRowToMacrotype);
        connect(page, &Vtl15CwgEventsPreviewPage::signalEventSelected, m_projection.data(),
                &Vtl15ImaHistoryProjectionEvents::slotSelectValueType);
    }

    const QSharedPointer<Vtl15CmstEventsQTableModel> pointModel(new Vtl15CmstEventsQTableModel(
        m_context->selection(), m_events, m_context->eventsMarkers(), m_oscillograms,
        m_rmsFromOscillograms, m_transients, m_signalling));
    // The second table reads from the marks instead of the analysis reader. It takes over that
    // reader's power method so that both work with the same one.
    const QSharedPointer<Vtl15IestEventsReader> markedReader(
        new Vtl15CestEventsMarkedReader(m_context->eventsMarkers(), m_context->selection()->range(),
                                        m_events->passivePowerMethod()));
    const QSharedPointer<Vtl15CmstEventsQTableModel> markerModel(
        new Vtl15CmstEventsMarkedQTableModel(m_context->selection(), markedReader,
                                             m_context->eventsMarkers(), m_oscillograms,
                                             m_rmsFromOscillograms, m_transients, m_signalling));

    paintWithConfiguredColours(*pointModel);
    paintWithConfiguredColours(*markerModel);
    m_polyphase = hasPolyphaseType(m_events->macroTypes());

    m_ui.view_Points->setEventsModel(pointModel);
    m_ui.view_Markers->setEventsModel(markerModel);
    // Only after the models are set, and for both tables alike, since either can open plots and
    // components.
    for (Vtl15CwgEventsPreviewPage* page : {m_ui.view_Points, m_ui.view_Markers}) {
        page->setArchiver(m_context->archiver());
        page->setPolyphaseAvailable(m_polyphase);
    }

    for (const QSharedPointer<Vtl15CmstEventsQTableModel>& model : {pointModel, markerModel}) {
        connect(m_projection.data(),
                &Vtl15ImaHistoryProjectionEvents::signalSingleClickMacrotypeSelect, model.data(),
                &Vtl15CmstEventsQTableModel::slotSelectMacrotype);
    }
    // The marks belong to the context, so binding the same context twice would connect them twice;
    // the unique connection prevents a double refresh for each change.
    if (m_context->eventsMarkers()) {
        connect(m_context->eventsMarkers().data(), &Vtl15CmstEventsMarkers::signalDataChanged, this,
                &Vtl15CwvEventsPreview::slotEventsMarksChanged, Qt::UniqueConnection);
    }
    // Last, because the filter it sets is worked out with the new projection and goes to tables
    // that must already have their new models.
    slotPresentationChanged();
}

// Collects the types of the ticked rows and, as a side effect, brings the box for all into line
// with them: it is ticked only if no row is unticked, which also holds for an empty list.
QSet<Vtl15CmgValueMacroType> Vtl15CwvEventsPreview::chosenEventTypes()
{
    QSet<Vtl15CmgValueMacroType> types;
    if (!m_projection)
        return types;
    bool allChecked = true;
    for (Vtl15CwgCheckBoxHtml* box : typeCheckBoxes(m_ui.verticalLayoutEvents)) {
        if (!box->isChecked()) {
            allChecked = false;
            continue;
        }
        // A row's number is kept in a property of its box. One row can stand for several types,
        // and all of them go in.
        for (const Vtl15CmgValueMacroType& type :
             m_projection->lineMacroTypes(uint(box->property(kRowProperty).toInt())))
            types.insert(type);
    }
    // Without the blocker, unticking a single row would clear the box for all, whose toggled
    // signal would then untick every other row through setAllRows.
    const QSignalBlocker blocker(m_ui.checkBox_selectAll);
    m_ui.checkBox_selectAll->setChecked(allChecked);
    return types;
}

// Counterpart of chosenEventTypes, for the unticked rows. A type that no row covers is in neither
// set, which lets the tables tell it from a type the user has switched off.
QSet<Vtl15CmgValueMacroType> Vtl15CwvEventsPreview::withheldEventTypes() const
{
    QSet<Vtl15CmgValueMacroType> types;
    if (!m_projection)
        return types;
    for (Vtl15CwgCheckBoxHtml* box : typeCheckBoxes(m_ui.verticalLayoutEvents)) {
        if (box->isChecked())
            continue;
        for (const Vtl15CmgValueMacroType& type :
             m_projection->lineMacroTypes(uint(box->property(kRowProperty).toInt())))
            types.insert(type);
    }
    return types;
}

void Vtl15CwvEventsPreview::slotRowsChanged(bool isAggregationDataChanged)
{
    Q_UNUSED(isAggregationDataChanged)
    const QSet<Vtl15CmgValueMacroType> types = chosenEventTypes();
    const QSet<Vtl15CmgValueMacroType> withheld = withheldEventTypes();
    // Without a context an empty range goes to the tables, together with the empty sets.
    const Vtl15CmtDateTimeRange range =
        m_context ? m_context->selection()->selectedRange() : Vtl15CmtDateTimeRange();
    m_ui.view_Points->setFilter(range, types, withheld);
    m_ui.view_Markers->setFilter(range, types, withheld);
}

void Vtl15CwvEventsPreview::slotRowsChanged()
{
    slotRowsChanged(false);
}

void Vtl15CwvEventsPreview::slotEventsMarksChanged()
{
    const Vtl15CmtDateTimeRange range =
        m_context ? m_context->selection()->selectedRange() : Vtl15CmtDateTimeRange();
    // Only the table of marked events draws its rows from the marks. Setting its filter again is
    // enough, and the other table is left alone.
    m_ui.view_Markers->setFilter(range, chosenEventTypes(), withheldEventTypes());
}

void Vtl15CwvEventsPreview::slotPresentationChanged()
{
    // The order counts: the rows must exist before the panel is measured by them and before their
    // ticks are read for the filter. The buttons come last, as they depend on the tables.
    rebuildRows(m_ui.verticalLayoutEvents);
    fitSidePanel();
    slotRowsChanged(false);
    slotUpdateButtons();
}

Vtl15CwgEventsPreviewPage* Vtl15CwvEventsPreview::currentPage() const
{
    // Any index but that of the marker tab leads to the table of all events, so there is always a
    // page to return, even when no tab is current.
    return m_ui.tabWidget_Events->currentIndex() == kTabMarkers ? m_ui.view_Markers
                                                                : m_ui.view_Points;
}

void Vtl15CwvEventsPreview::slotUpdateButtons()
{
    // The toolbox serves both tabs, so its buttons follow the one in front. This runs on a change
    // of tab as well as on the tables' own signal.
    Vtl15CwgEventsPreviewPage* page = currentPage();
    m_ui.EventsPreviewToolbox->setWaveformEnabled(page->canOpenSelectedEventPlot());
    m_ui.EventsPreviewToolbox->setValueDurationEnabled(page->valueDurationAvailable());
    m_ui.EventsPreviewToolbox->setAnsiCbemaEnabled(page->ansiCbemaAvailable());
    m_ui.EventsPreviewToolbox->setUserReportEnabled(page->hasRows());
    page->updatePreviousNext();
}

void Vtl15CwvEventsPreview::slotSetNewWindow(bool bCecked)
{
    m_ui.EventsPreviewToolbox->setNewWindow(bCecked);
}

void Vtl15CwvEventsPreview::slotEventMarkToggle(const Vtl15CmstSingleEvent& singleEvent)
{
    if (!m_context || !m_context->eventsMarkers())
        return;
    // The marks are tested, added and removed with the completed event. The same form has to be
    // used each time, or an event marked once would not be found again to unmark it.
    const Vtl15CmstSingleEvent complete =
        m_events ? m_events->completeEvent(singleEvent) : singleEvent;
    Vtl15CmstEventsMarkers& markers = *m_context->eventsMarkers();
    const bool marked = !markers.isMarked(complete);
    if (marked)
        markers.addEvent(complete);
    else
        markers.removeEvent(complete);
    // Both tables are told, whichever one sent the toggle, because a marked event can have a row
    // in each. They get the event in the form in which it was passed in.
    m_ui.view_Points->emitEventMarkedCheckBox(singleEvent, marked);
    m_ui.view_Markers->emitEventMarkedCheckBox(singleEvent, marked);
}

bool Vtl15CwvEventsPreview::isReady() const
{
    // Both tables must be idle, including the one on the hidden tab, since a change of filter
    // reaches both.
    return m_ui.view_Points->isIdle() && m_ui.view_Markers->isIdle();
}

std::unique_ptr<Reports::ReportsModelAdditionalDataAdapter>
Vtl15CwvEventsPreview::createReportHeaderAdapter(
    const Vtl15CpsMeasurementPoint& point, const QSharedPointer<Vtl15IeaArchiver>& archive) const
{
    return std::make_unique<Reports::ReportsModelAdditionalDataAdapter>(
        quint8(point.additional().pointNumber()), point.general().analyzerType(), archive,
        gpsEntryName());
}

QString
Vtl15CwvEventsPreview::gpsLocationText(const Vtl15CpsMeasurementPoint& point,
                                       const QSharedPointer<Vtl15IeaArchiver>& archive) const
{
    return createReportHeaderAdapter(point, archive)->gpsLocationText();
}

QString Vtl15CwvEventsPreview::locationText() const
{
    return gpsLocationText(Vtl15CagPresenterSettings::instance()->recordingMeasurementPoint(),
                           m_context ? m_context->archiver() : QSharedPointer<Vtl15IeaArchiver>());
}

void Vtl15CwvEventsPreview::slotPreviousEventPlot()
{
    currentPage()->showPreviousEventPlot();
}

void Vtl15CwvEventsPreview::slotNextEventPlot()
{
    currentPage()->showNextEventPlot();
}

void Vtl15CwvEventsPreview::slotOpenPlotEvent()
{
    // A named local, so that it lasts until the plot has been opened; a temporary would be gone at
    // the end of its own statement. The other opening slots do the same.
    const GenerationGuard guard(this);
    currentPage()->openSelectedEventPlot(m_ui.EventsPreviewToolbox->isNewWindow(), locationText());
}

void Vtl15CwvEventsPreview::slotOpenPlotLevelPeriod()
{
    const GenerationGuard guard(this);
    // The call may return no graph, and then there is nothing to connect. Otherwise events picked
    // in the graph come back to slotSelectEventsFromLevelPeriod, also from the plot that
    // slotOpenPlotAnsiCbema opens.
    if (Vtl15CegrGraphAnalysisPeriodValue* graph = currentPage()->openValueDurationPlot(
            m_ui.EventsPreviewToolbox->isNewWindow(), locationText()))
        connect(graph, &Vtl15CegrGraphAnalysisPeriodValue::signalEventsSelected, this,
                &Vtl15CwvEventsPreview::slotSelectEventsFromLevelPeriod);
}

void Vtl15CwvEventsPreview::slotOpenPlotAnsiCbema()
{
    const GenerationGuard guard(this);
    if (Vtl15CegrGraphPeriodValue* graph = currentPage()->openAnsiCbemaPlot(
            m_ui.EventsPreviewToolbox->isNewWindow(), locationText()))
        connect(graph, &Vtl15CegrGraphPeriodValue::signalEventsSelected, this,
                &Vtl15CwvEventsPreview::slotSelectEventsFromLevelPeriod);
}

void Vtl15CwvEventsPreview::slotOpenReportUser()
{
    const GenerationGuard guard(this);
    // Held in a local, so the adapter and whatever it hands out live until openUserReport returns.
    const std::unique_ptr<Reports::ReportsModelAdditionalDataAdapter> adapter =
        createReportHeaderAdapter(
            Vtl15CagPresenterSettings::instance()->recordingMeasurementPoint(),
            m_context ? m_context->archiver() : QSharedPointer<Vtl15IeaArchiver>());
    currentPage()->openUserReport(
        m_ui.EventsPreviewToolbox->isNewWindow(),
        adapter->applyTo(
            Vtl15CagPresenterReport::instance()->reportsData()->userReportAdditionalData()));
}

void Vtl15CwvEventsPreview::slotOpenPlotEventFromLevelPeriod(const Vtl15CmstSingleEvent& event)
{
    // Asks for a new window whatever the toolbox says, and passes no location text.
    currentPage()->openEventPlot(event, true, QString());
}

void Vtl15CwvEventsPreview::slotOpenPlotEventFromMeasurementTimePlot(
    const Vtl15CmstSingleEvent& event)
{
    Vtl15CwgEventsPreviewPage* page = currentPage();
    // The event is looked up by its type and its start alone: the range begins and ends at the
    // same moment. This has to come first, because the next call opens whichever event is
    // selected.
    page->selectEvent({Vtl15IestEventsReader::macroTypeOf(event.eventId())},
                      Vtl15CmtDateTimeRange(event.begin(), event.begin()));
    page->openSelectedEventPlot(true, QString());
}

// Names the types under which the single-phase parts of a grouped event are stored. An event that
// is neither an RVC nor a per-phase voltage event gives an empty set.
QSet<Vtl15CmgValueMacroType>
Vtl15CwvEventsPreview::componentTypes(const Vtl15CmstSingleEvent& event)
{
    QSet<Vtl15CmgValueMacroType> types;
    const Vtl15CmgValueType type = event.eventId().valueType();
    const quint8 measure = quint8(type.measureType());
    if (isRvc(measure)) {
        // Every channel below the polyphase one is asked for with both component values, 2 and 3.
        for (quint8 channel = 0; channel < kPolyphaseRvcChannel; ++channel) {
            for (qint32 value : {kRvcComponentValue, kRvcPolyphaseComponentValue})
                types.insert(Vtl15CmgValueMacroType(measure, channel, value));
        }
        return types;
    }
    if (!isPerPhaseVoltageEvent(measure, type.value()))
        return types;
    // The parts keep the kind of the event, so a dip is looked up with dips and not with swells.
    const qint32 component = eventKind(type.value()) + kPolyphaseEventBit;
    for (int phase : phaseMaskSet(type.value())) {
        // The interruption code serves only to find the channels of a phase. The type inserted
        // carries the event's own kind through component.
        for (quint8 channel : channelsOfCode(kEventKindInterruption | (phase << kPhaseShift)))
            types.insert(Vtl15CmgValueMacroType(measure, channel, component));
    }
    return types;
}

// Collects the parts of one event and shows them in a dialog of their own. The analysis' selection
// and the user's marks stay untouched, since both the time range and the list of parts live in
// objects made here.
void Vtl15CwvEventsPreview::slotOpenPolyphaseEventComponentsTable(const Vtl15CmstSingleEvent& event)
{
    if (!m_context || !m_events)
        return;
    const QSet<Vtl15CmgValueMacroType> types = componentTypes(event);
    const QVector<Vtl15CmstSingleEvent> components =
        m_events->events(Vtl15CmtDateTimeRange(event.begin(), event.end()), types);
    // Parts may begin before the event or end after it, so the range is widened to hold them. An
    // event from second 2 to 5 with a part from 1 to 4 gives the range 1 to 5. Times an event does
    // not really have are left out through hasBeginTime and hasEndTime.
    Vtl15CmtDateTime from = event.begin();
    Vtl15CmtDateTime to = event.end();
    for (const Vtl15CmstSingleEvent& component : components) {
        if (component.eventId().hasBeginTime() && component.begin() < from)
            from = component.begin();
        if (component.eventId().hasEndTime() && to < component.end())
            to = component.end();
    }
    const Vtl15CmtDateTimeRange range = orderedRange(from, to);

    // Used as a plain list of the parts for the reader below, not as the user's marks. Those go to
    // the model separately, so its rows can still show what is marked.
    auto markers = QSharedPointer<Vtl15CmstEventsMarkers>::create();
    for (const Vtl15CmstSingleEvent& component : components)
        markers->addEvent(component);
    auto selection = QSharedPointer<Vtl15CpaSelection>::create();
    selection->setRange(range);
    selection->setSelectedRange(range.begin(), range.end());
    const QSharedPointer<Vtl15IestEventsReader> reader(
        new Vtl15CestEventsMarkedReader(markers, range, m_events->passivePowerMethod()));
    const QSharedPointer<Vtl15CmstEventsQTableModel> model(new Vtl15CmstEventsQTableModel(
        selection, reader, m_context->eventsMarkers(), m_oscillograms, m_rmsFromOscillograms,
        m_transients, m_signalling));
    paintWithConfiguredColours(*model);
    // Range and types match the parts gathered above; a narrower filter would hide some of them.
    model->setDateTimeRange(range);
    model->setMacroTypes(types);

    Vtl15CdaSelectedEvents dialog(this, model);
    // eventFilter fits the dialog to its table while it is being painted and then removes itself.
    dialog.installEventFilter(this);
    connect(&dialog, &Vtl15CdaSelectedEvents::signalOpenPlotEvent, this,
            &Vtl15CwvEventsPreview::slotOpenPlotEventFromLevelPeriod);
    // Blocks until the dialog is closed, which keeps the dialog and the model it was given alive
    // on this stack frame.
    dialog.exec();
}

bool Vtl15CwvEventsPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The list laid out anew: the panel is fitted to its boxes.
    if (watched == m_ui.scrollArea_3->viewport() && event->type() == QEvent::Resize)
        fitSidePanel();
    auto* dialog = qobject_cast<Vtl15CdaSelectedEvents*>(watched);
    // Done on painting, when the table has its row heights and column widths. A resize leads to
    // another paint and another check; once the size fits, the filter is taken off, so the user
    // can then resize the dialog freely.
    if (dialog && event->type() == QEvent::Paint) {
        if (const Vtl15CwgSelfSizedColumnsTableView* table =
                dialog->findChild<Vtl15CwgSelfSizedColumnsTableView*>()) {
            // Header plus rows: a header of 24 and three rows of 20 give 84. Above the maximum the
            // height is capped and the remaining rows have to be scrolled to.
            int height = table->horizontalHeader()->sizeHint().height();
            for (int row = 0; row < table->model()->rowCount(); ++row)
                height += table->rowHeight(row);
            height = qMin(height, kSelectedEventsMaximumHeight);
            int width = table->verticalHeader()->sizeHint().width();
            for (int column = 0; column < table->model()->columnCount(); ++column)
                width += table->columnWidth(column);
            if (dialog->size() == QSize(width, height))
                dialog->removeEventFilter(this);
            else
                dialog->resize(width, height);
        }
    }
    // The events are only watched here; the base class still decides whether one is consumed.
    return Vtl15IwvPreview::eventFilter(watched, event);
}

// Widens the picked events to the types under which they and their relatives can be stored. A
// picked point carries one channel, whereas a grouped event is spread over several channels and
// codes, so a search by the picked type alone would miss part of it.
QSet<Vtl15CmgValueMacroType>
Vtl15CwvEventsPreview::pickedTypes(const QSet<Vtl15CmstEventId>& eventIds)
{
    QSet<Vtl15CmgValueMacroType> types;
    for (const Vtl15CmstEventId& id : eventIds) {
        const Vtl15CmgValueType type = id.valueType();
        const quint8 measure = quint8(type.measureType());
        const quint8 channel = quint8(type.channel());
        if (isPerPhaseVoltageEvent(measure, type.value())) {
            const qint32 kind = eventKind(type.value());
            // Tries each phase combination and keeps those that involve the picked channel. If
            // that channel belongs to masks 1, 3, 5 and 7, the codes of these four go in with all
            // their channels, and masks 2, 4 and 6 are passed over.
            for (int mask = 1; mask <= kLastPhaseMask; ++mask) {
                const qint32 code = kind | kPerPhaseEventBit | (mask << kPhaseShift);
                const QSet<quint8> channels = channelsOfCode(code);
                if (!channels.contains(channel))
                    continue;
                for (quint8 c : channels)
                    types.insert(Vtl15CmgValueMacroType(measure, c, code));
            }
        } else if (isPolyphaseRvc(measure, channel)) {
            // The phases involved are not known from the pick, so all seven codes are taken: mask
            // 1 gives 35, mask 7 gives 227.
            for (int mask = 1; mask <= kLastPhaseMask; ++mask)
                types.insert(Vtl15CmgValueMacroType(
                    measure, channel, (mask << kPhaseShift) | kRvcPolyphaseComponentValue));
        } else if (measure == kEventMeasureVoltage) {
            // Itself and the polyphase codes of its kind; only dips, swells and interruptions
            // have any.
            types.insert(Vtl15CmgValueMacroType(measure, channel, type.value()));
            for (qint32 code : polyphaseCodesOfKind(eventKind(type.value())))
                types.insert(Vtl15CmgValueMacroType(measure, channel, code));
        } else {
            types.insert(Vtl15CmgValueMacroType(type));
        }
    }
    return types;
}

// Turns points picked in a plot back into events and lists them in a dialog. The types from
// pickedTypes are deliberately wide, so each event the reader returns is checked again in the loop
// before it is taken.
void Vtl15CwvEventsPreview::slotSelectEventsFromLevelPeriod(QSet<Vtl15CmstEventId> eventIds)
{
    if (!m_context || !m_events || eventIds.isEmpty())
        return;
    auto selection = QSharedPointer<Vtl15CpaSelection>::create();
    // The whole range of the analysis and not just the part selected in it, so a picked event is
    // found wherever it lies.
    const Vtl15CmtDateTimeRange range = m_context->selection()->range();
    selection->setRange(range);
    selection->setSelectedRange(range.begin(), range.end());

    QSet<Vtl15CmgValueMacroType> types = pickedTypes(eventIds);
    QSet<quint32> begins;
    QSet<QPair<Vtl15CmgValueType, quint32>> picked;
    for (const Vtl15CmstEventId& id : eventIds) {
        begins.insert(id.beginKey());
        Vtl15CmgValueType type = id.valueType();
        // A plot draws the polyphase RVC as one series with the value 254. The value is replaced
        // here and again in the loop below, so an event stored with code 99 still matches its
        // point.
        if (isPolyphaseRvc(quint8(type.measureType()), quint8(type.channel())))
            type.setValue(kRvcSeriesValue);
        picked.insert(qMakePair(type, id.beginKey()));
    }

    auto markers = QSharedPointer<Vtl15CmstEventsMarkers>::create();
    for (const Vtl15CmstSingleEvent& event : m_events->events(range, types)) {
        const Vtl15CmstEventId& id = event.eventId();
        const Vtl15CmgValueType type = id.valueType();
        const quint8 measure = quint8(type.measureType());
        // Voltage events are compared by their start only. A grouped event and its parts differ in
        // type, so a comparison by type would lose them; the types were already narrowed by the
        // search.
        if (measure == kEventMeasureVoltage) {
            if (begins.contains(id.beginKey()))
                markers->addEvent(event);
        } else if (isPolyphaseRvc(measure, quint8(type.channel()))) {
            Vtl15CmgValueType series = type;
            series.setValue(kRvcSeriesValue);
            if (!picked.contains(qMakePair(series, id.beginKey())))
                continue;
            markers->addEvent(event);
            QSet<Vtl15CmgValueMacroType> components;
            for (quint8 phase = 0; phase < kPolyphaseRvcChannel; ++phase)
                components.insert(
                    Vtl15CmgValueMacroType(measure, phase, kRvcPolyphaseComponentValue));
            // The single-phase parts lie within the event's own time and are listed along with it.
            for (const Vtl15CmstSingleEvent& component :
                 m_events->events(Vtl15CmtDateTimeRange(event.begin(), event.end()), components))
                markers->addEvent(component);
            // Needed for the model's type filter at the end, which would otherwise hide the parts
            // just added. The loop is not affected, as its events were fetched once before the
            // first pass.
            types.unite(components);
        } else if (picked.contains(qMakePair(type, id.beginKey()))) {
            markers->addEvent(event);
        }
    }

    const QSharedPointer<Vtl15IestEventsReader> reader(
        new Vtl15CestEventsMarkedReader(markers, range, m_events->passivePowerMethod()));
    const QSharedPointer<Vtl15CmstEventsQTableModel> model(new Vtl15CmstEventsMarkedQTableModel(
        selection, reader, m_context->eventsMarkers(), m_oscillograms, m_rmsFromOscillograms,
        m_transients, m_signalling));
    paintWithConfiguredColours(*model);
    model->setDateTimeRange(range);
    // Set after the loop, when types also holds the component types added there.
    model->setMacroTypes(types);

    // No event filter is installed here, so this dialog is not fitted to its table by eventFilter.
    Vtl15CdaSelectedEvents dialog(this, model);
    connect(&dialog, &Vtl15CdaSelectedEvents::signalOpenPlotEvent, this,
            &Vtl15CwvEventsPreview::slotOpenPlotEventFromLevelPeriod);
    dialog.exec();
}

} // namespace Vtl15
