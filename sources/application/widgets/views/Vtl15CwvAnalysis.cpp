/*
 * Drives one analysis window from opening an archive to saving it. open() checks the archive,
 * wraps it in a shared context and passes it to bindContext(), which has slotNewArchiverBinded()
 * create the readers and hand them to the views. slotEventSelectionChange() then wires the time
 * line to the chosen view, while changes of the time selection reach the tables through a
 * restarted timer. A save either stores the marks in the open archive or runs a copy thread, whose
 * end opens the copy and stores the marks there. m_spAnalysisContex is null until an archive was
 * opened, and a non-null m_spCopyThread means a copy is in progress.
 */
#include "Vtl15CwvAnalysis.h"

#include "ArchiveEntryNames.h"
#include "EventMarkRecords.h"
#include "HistoryDateTableReader.h"
#include "LastEntryRewrite.h"
#include "LogFileImport.h"
#include "RamSortingCache.h"
#include "RecordingTimeData.h"
#include "SaveFailureMessage.h"
#include "ScaleWarmUp.h"
#include "StripPainting.h"
#include "ViewsLogging.h"
#include "Vtl15CagFreeDiskSpaceValidator.h"
#include "Vtl15CagOpenedRecording.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CdqAnalysis.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CegCopyFileThread.h"
#include "Vtl15CegCursorKeeper.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestEventPresentationProvider.h"
#include "Vtl15CestEventsE1TableReaderFactory.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmaHistoryDateInfo.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgConfigurationMenuAnalysis.h"
#include "Vtl15CwhHistory.h"
#include "Vtl15CwvEventsPreview.h"
#include "Vtl15CwvGeneralPreview.h"
#include "Vtl15CwvHistory.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvSettingsPreview.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IestEventsReader.h"
#include "Vtl15ImaHistoryProjection.h"
#include "Vtl15IwvAnalysisWindows.h"
#include "WaveformReaders.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// The time display mode without an analysis.
constexpr int kDefaultTimeZone = 2;
constexpr qint64 kSummerTimeMinutes = 60;
// The LL suffix makes the whole product 64-bit: 60,000,000,000 does not fit a 32-bit int.
constexpr qint64 kNanosecondsPerMinute = 60LL * 1000 * 1000 * 1000;
// Progress of the copy: per mille, shown with the save's display flags.
constexpr uint kCopyProgressMaximum = 1000;
constexpr uint kCopyProgressFlags = 30;
// The value lists of the event measures in the order the event index counts them.
constexpr int kEventKeyOrder = 0;

const char* const kHelpGeneral = "qthelp://oqt/doc/html/analysis_Chapter3.1.html";
const char* const kHelpMeasurements = "qthelp://oqt/doc/html/analysis_Chapter3.2.html";
const char* const kHelpEvents = "qthelp://oqt/doc/html/analysis_Chapter3.3.html";

Vtl15Cps& recordingDocument()
{
    return Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Recording);
}

// The point comes from the settings singleton, not from the analysis context, so its callers test
// m_spAnalysisContex before they use it.
const Vtl15CpsMeasurementPoint& recordingPoint()
{
    return recordingDocument().currentMeasurementPoint();
}

int programTimeZone()
{
    return Vtl15CagPresenterConfiguration::instance()->configuration()->importConfig().timeZone();
}

// The shift of the recording's local time: its zone's offset, an hour more in summer time; none
// while the program shows UTC.
qint64 recordingTimeShift(const RecordingTimeData& timeData, int timeZoneSetting)
{
    if (timeZoneSetting == Vtl15CpiConfig::kTimeZoneUtc || !timeData.hasTimeZone())
        return 0;
    const TimeZoneRecord& zone = timeData.timeZone();
    // A zone 60 minutes ahead in summer time gives 60 + 60 = 120 minutes, returned as
    // 7,200,000,000,000 ns.
    const qint64 minutes =
        zone.offsetMinutes() + (zone.isDaylightSaving() ? kSummerTimeMinutes : 0);
    return minutes * kNanosecondsPerMinute;
}

// Turns the unique pointer into a shared one and opens the reader. A null reader comes back null;
// one that fails to open is only logged and still returned, so the views receive it either way.
template <typename Reader>
QSharedPointer<Vtl15IestWaveformReader> opened(std::unique_ptr<Reader> reader)
{
    QSharedPointer<Vtl15IestWaveformReader> shared(reader.release());
    if (shared) {
        const Status status = shared->open();
        if (status != Status_Ok)
            qCDebug(lcWidgetsViews) << "waveform reader not opened:" << status;
    }
    return shared;
}

// A short reason for a copy that did not end well, in the user's words; empty where none is
// known.
QString copyFailureReason(Status status)
{
    switch (status) {
    case Status_OpenError:
        // A free function has no tr() of its own, so the window's translation context is named
        // explicitly.
        return QCoreApplication::translate("Vtl15CwvAnalysis",
                                           "The file could not be created there.");
    case Status_ReadError:
        return QCoreApplication::translate("Vtl15CwvAnalysis",
                                           "The analysis archive could not be read.");
    case Status_WriteError:
        return QCoreApplication::translate("Vtl15CwvAnalysis",
                                           "The file could not be written completely.");
    default: return QString();
    }
}

} // namespace

// Makes the connections that last as long as the window. Those between the time line and a view's
// projection depend on the selection and are left to slotEventSelectionChange().
Vtl15CwvAnalysis::Vtl15CwvAnalysis(QWidget* parent, const Vtl15IesVolumeQuery* volumes)
    : Vtl15Iwv(parent)
    , m_spSortingCache(QSharedPointer<RamSortingCache>::create())
    , m_volumes(volumes)
{
    // The time plot paints its lines on the graph engine's threads: they start now, beside the
    // opening, so that the first plot is not built and painted while they are still starting.
    // Its scales are painted once out of sight, so that the first plot does not load their
    // fonts' glyphs and lay out rich text for the first time.
    StripPainting::warmUp();
    ScaleWarmUp::run();
    // Creates the widgets behind ui; the statements below that use ui need it done first.
    ui.setupUi(this);
    ui.wvMeasurementsPreview->setSortingCache(m_spSortingCache);
    m_status.setPreviews(ui.wvMeasurementsPreview, ui.wvEventsPreview);
    // Single shot, so one quiet period after a selection change gives one reload and not a
    // repeated one.
    m_sqlTimer.setSingleShot(true);

    // The recording's settings keep the room their texts and fields need: an analysis window
    // narrower than the settings pages scrolls them instead of squeezing them.
    auto* settingsArea = new QScrollArea(ui.page_Settings);
    settingsArea->setObjectName(QStringLiteral("settingsArea"));
    settingsArea->setFrameShape(QFrame::NoFrame);
    settingsArea->setWidgetResizable(true);
    // Created without a parent, because setWidget() below hands it to the scroll area, which owns
    // it from then on.
    m_pSettingsPreview = new Vtl15CwvSettingsPreview();
    m_pSettingsPreview->setObjectName(QStringLiteral("m_pSettingsPreview"));
    settingsArea->setWidget(m_pSettingsPreview);
    ui.gridLayout_2->addWidget(settingsArea, 0, 0, 1, 1);
    m_pSettingsPreview->hide();
    m_pConfigurationMenu = new Vtl15CwgConfigurationMenuAnalysis(ui.topLeftPanel);
    m_pConfigurationMenu->setObjectName(QStringLiteral("settingsMenu"));
    ui.verticalLayout_3->addWidget(m_pConfigurationMenu);
    m_pConfigurationMenu->hide();

    connect(ui.HistorySelector, &Vtl15CwgHistorySelector::signalSelectionChanged, this,
            &Vtl15CwvAnalysis::slotEventSelectionChange);
    connect(&m_sqlTimer, &QTimer::timeout, this, &Vtl15CwvAnalysis::slotLoadSqlModelsTimerTimeOut);
    connect(m_pConfigurationMenu, &Vtl15CwgConfigurationMenuAnalysis::signalItemChanged,
            m_pSettingsPreview, &Vtl15CwvSettingsPreview::slotConfigurationSelected);
    // Each page opens at its beginning, not where the page shown before was scrolled to.
    connect(m_pConfigurationMenu, &Vtl15CwgConfigurationMenuAnalysis::signalItemChanged,
            settingsArea, [settingsArea] {
                settingsArea->horizontalScrollBar()->setValue(0);
                settingsArea->verticalScrollBar()->setValue(0);
            });
    connect(m_pSettingsPreview, &Vtl15CwvSettingsPreview::signalUpdateMenu, m_pConfigurationMenu,
            &Vtl15CwgConfigurationMenuAnalysis::slotUpdateMenu);
    // Another aggregation choice goes through the full rebinding, which reads the point index anew
    // from the measurements view and passes it on.
    connect(ui.wvMeasurementsPreview, &Vtl15CwvMeasurementsPreview::signalAggregationDataChanged,
            this, &Vtl15CwvAnalysis::slotNewArchiverBinded);
    connect(ui.wvMeasurementsPreview, &Vtl15CwvMeasurementsPreview::signalOpenPlotEvent,
            ui.wvEventsPreview, &Vtl15CwvEventsPreview::slotOpenPlotEventFromMeasurementTimePlot);

    ui.wvGeneralPreview->setHelpPage(QLatin1String(kHelpGeneral));
    ui.wvMeasurementsPreview->setHelpPage(QLatin1String(kHelpMeasurements));
    ui.wvEventsPreview->setHelpPage(QLatin1String(kHelpEvents));
    Vtl15CesStyler::instance()->applyStyleSheet(this);
    for (QWidget* control : lockedControls())
        Vtl15CegProgressManager::instance()->addLockedWidget(control);
}

Vtl15CwvAnalysis::~Vtl15CwvAnalysis()
{
    // Runs while the widgets still exist: they are deleted later, by the QWidget base destructor.
    // Without this the progress manager would keep pointers to deleted controls.
    for (QWidget* control : lockedControls())
        Vtl15CegProgressManager::instance()->removeLockedWidget(control);
    // The copy is stopped before the window it reports to goes.
    m_spProgressTimer.reset();
    m_spCopyThread.reset();
    m_spSaveProgress.reset();
    // Only bindContext() installs the opened recording, so a window that never bound an archive
    // has nothing of its own to take out.
    if (m_spAnalysisContex)
        Vtl15CagOpenedRecording::uninstall();
}

// The constructor registers this list and the destructor removes it, so it has to yield the same
// widgets at both times.
QList<QWidget*> Vtl15CwvAnalysis::lockedControls() const
{
    return {ui.pageGeneral, ui.pageMeasurements, ui.pageEvents, ui.topLeftPanel,
            ui.topRightPanel_stack};
}

void Vtl15CwvAnalysis::retranslate() { }

// The checks work on a local archive object, and no member changes before bindContext(). A refused
// archive therefore leaves the current context and its views alone.
bool Vtl15CwvAnalysis::open(const QString& path)
{
    if (path.isEmpty())
        return false;
    const Vtl15CegCursorKeeper cursor(Qt::WaitCursor);
    // Pending events, such as repaints, are handled here, before the reads below hold up the GUI
    // thread.
    QCoreApplication::processEvents();

    auto archive = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
    if (archive->open(path) != Status_Ok) {
        qWarning() << "archive open failed";
        return false;
    }
    {
        // The inner scope ends the configuration reader, which works on the archive, before the
        // context takes that archive over.
        Vtl15CestMetaConfigReader meta(*archive);
        meta.attach();
        if (!meta.isVersion6()) {
            qWarning() << "invalid archive version";
            return false;
        }
    }
    // Read before the context is created, because both the time shift and the recording periods
    // are constructor arguments of the context.
    const RecordingTimeData timeData = RecordingTimeData::load(*archive);
    const int timeZoneSetting = programTimeZone();
    // The archive keeps the periods' start and stop reasons as stored bytes; the views name the
    // reasons themselves, as the time-line selector of the import does.
    auto context = QSharedPointer<Vtl15CmaAnalysisContex>::create(
        archive, recordingTimeShift(timeData, timeZoneSetting), timeZoneSetting,
        Vtl::LogFileImport::recordingPeriodsOfDescriptions(timeData.periods()));
    // The marks are set before bindContext(), so the views are bound to a context that already
    // holds them.
    context->eventsMarkers()->setEvents(
        eventMarksFromRecords(archive->readEntry(eventR1EntryName())));
    bindContext(context);
    return true;
}

void Vtl15CwvAnalysis::bindContext(const QSharedPointer<Vtl15CmaAnalysisContex>& context)
{
    // The old context and its selection are separate senders, so both are cut off. Other holders
    // of the shared pointer may keep them alive, and their signals would otherwise still start
    // reloads or rebindings here.
    if (m_spAnalysisContex) {
        disconnect(m_spAnalysisContex.data(), nullptr, this, nullptr);
        disconnect(m_spAnalysisContex->selection().data(), nullptr, this, nullptr);
    }
    m_spAnalysisContex = context;
    connect(m_spAnalysisContex->selection().data(), &Vtl15CpaSelection::signalSelectionChanged,
            this, &Vtl15CwvAnalysis::slotSelectionChanged);
    connect(m_spAnalysisContex.data(), &Vtl15CmaAnalysisContex::signalNewArchiverBinded, this,
            &Vtl15CwvAnalysis::slotNewArchiverBinded);
    // Called directly, because the new context has just been connected and the views still show
    // the previous one.
    slotNewArchiverBinded();
    // The exported tables read the recording the configuration view has just read.
    Vtl15CagOpenedRecording::install();
    emit signalUpdateTitle();
}

bool Vtl15CwvAnalysis::summarize(const QString& path)
{
    if (!open(path))
        return false;
    // open() binds the views before it returns, so the summary already works on the new analysis.
    ui.wvMeasurementsPreview->slotSummarize();
    return true;
}

// Reached from bindContext(), from the context's own signal and from a changed aggregation in the
// measurements view. Each run creates fresh readers and gives the same shared instances to the
// views, so that they do not open the archive's data once per view.
void Vtl15CwvAnalysis::slotNewArchiverBinded()
{
    if (!m_spAnalysisContex || !m_spAnalysisContex->archiver()) {
        qWarning() << "AnalysisContex is NULL";
        return;
    }
    const Vtl15IeaArchiver& archive = *m_spAnalysisContex->archiver();
    QSharedPointer<Vtl15IestEventsReader> events;
    {
        // The providers and the factory serve only to create the events reader and end with this
        // scope. The factory gets the value types checked in the event settings; the reader's
        // ownership then moves from the unique pointer to the shared one.
        const Vtl15CestGeneralPresentationProvider general(archive);
        const Vtl15CestEventPresentationProvider eventSettings(archive, general.general());
        const Vtl15CestEventsE1TableReaderFactory factory(
            archive, eventSettings.event().checkedEventValueTypes(kEventKeyOrder),
            general.general().passivePowerMethod());
        events.reset(factory.create().release());
    }
    const QSharedPointer<Vtl15IestWaveformReader> oscillograms =
        opened(createOscillogramsReader(archive));
    const QSharedPointer<Vtl15IestWaveformReader> rms = opened(createRmsReader(archive));
    const QSharedPointer<Vtl15IestWaveformReader> transients =
        opened(createTransientsReader(archive));
    const QSharedPointer<Vtl15IestWaveformReader> signalling = opened(createSignalsReader(archive));

    Vtl15CwvMeasurementsPreview* measurements = ui.wvMeasurementsPreview;
    // Kept to notice a change made by the binding. With 0 here and 1 reported after the first
    // call, the second call binds again with 1; with 0 reported, the second call is skipped. There
    // is no third attempt.
    const int pointIndex = measurements->aggregationPointIndex();
    measurements->bindAnalysis(m_spAnalysisContex, oscillograms, events, rms, transients,
                               signalling, pointIndex);
    // Binding may choose another point (standard data of another norm kind): bind it there.
    if (measurements->aggregationPointIndex() != pointIndex)
        measurements->bindAnalysis(m_spAnalysisContex, oscillograms, events, rms, transients,
                                   signalling, measurements->aggregationPointIndex());
    // Created after the measurements view is bound, because it takes the point index on which that
    // view has settled.
    m_spHistoryDateInfo = QSharedPointer<Vtl15CmaHistoryDateInfo>::create(historyDateTableReader);
    m_spHistoryDateInfo->bind(*m_spAnalysisContex, measurements->aggregationPointIndex(), 0);

    ui.wvEventsPreview->bindAnalysis(m_spAnalysisContex, events, oscillograms, rms, transients,
                                     signalling);
    ui.wvGeneralPreview->bindAnalysis(m_spAnalysisContex, events, oscillograms);
    m_pSettingsPreview->setAnalysisContext(m_spAnalysisContex);
    // Applies the current selection again, so that the time line gets the new context, date
    // information and projection. Without this call it would keep those of the previous binding.
    slotEventSelectionChange();
    // Once the opened analysis has shown, its norm report's likely choice is evaluated in the
    // background.
    QTimer::singleShot(0, measurements, &Vtl15CwvMeasurementsPreview::prepareStandardReport);
}

Vtl15IwvPreview* Vtl15CwvAnalysis::resultView(int selection) const
{
    switch (selection) {
    case Vtl15CwgHistorySelector::Selection_General: return ui.wvGeneralPreview;
    case Vtl15CwgHistorySelector::Selection_Measurements: return ui.wvMeasurementsPreview;
    case Vtl15CwgHistorySelector::Selection_Events: return ui.wvEventsPreview;
    default: return nullptr;
    }
}

// Runs for each choice in the selector and again after each binding, so it must be repeatable: it
// first removes the connections of the last run and then makes the new ones.
void Vtl15CwvAnalysis::slotEventSelectionChange()
{
    Vtl15CwhHistory* band = ui.wvHistory->band();
    // A null receiver removes all connections of the signal, so the projection served before need
    // not be remembered. Any other listener connected to these two signals of the band is dropped
    // as well.
    disconnect(band, &Vtl15CwhHistory::signalClicked, nullptr, nullptr);
    disconnect(band, &Vtl15CwhHistory::signalDblClicked, nullptr, nullptr);

    const int selection = ui.HistorySelector->selection();
    // The configuration has no result view and no projection. The method ends here with the band's
    // clicks unconnected and the result pages hidden.
    if (selection == Vtl15CwgHistorySelector::Selection_Configuration) {
        if (m_spHistoryDateInfo)
            m_spHistoryDateInfo->setMode(selection);
        m_pSettingsPreview->show();
        ui.bottomPanel_stack->hide();
        m_pConfigurationMenu->show();
        ui.topRightPanel_stack->setCurrentWidget(ui.page_Settings);
        return;
    }
    if (selection < Vtl15CwgHistorySelector::Selection_General
        || selection > Vtl15CwgHistorySelector::Selection_Events) {
        qWarning() << "invalid call";
        return;
    }
    if (m_spHistoryDateInfo)
        m_spHistoryDateInfo->setMode(selection);
    Vtl15IwvPreview* view = resultView(selection);
    if (!view) {
        qWarning() << "null pointer";
        return;
    }
    // May be null; the band then stays without click targets, while the view's page is still
    // shown.
    Vtl15ImaHistoryProjection* projection = view->historyProjection();
    if (m_spAnalysisContex) {
        ui.wvHistory->setAnalysis(projection, m_spAnalysisContex->selection(), m_spHistoryDateInfo);
        ui.wvHistory->setMarkedEntries(m_spAnalysisContex->recordingPeriods());
        ui.wvHistory->setClampsType(recordingPoint().general().clampsType());
    }
    if (projection) {
        // Without this, choosing the events, then the general view, then the events again would
        // connect the events projection twice, and each of its hints and changes would be handled
        // twice.
        disconnect(projection, &Vtl15ImaHistoryProjection::signaViewLinkHint, nullptr, nullptr);
        disconnect(projection, &Vtl15ImaHistoryProjection::signalChanged, nullptr, nullptr);
    }
    // The selection value itself is the page index, so the pages of the stack must keep the order
    // of the selector's values.
    ui.bottomPanel_stack->setCurrentIndex(selection);
    if (projection) {
        connect(band, &Vtl15CwhHistory::signalClicked, projection,
                &Vtl15ImaHistoryProjection::slotSelect);
        connect(band, &Vtl15CwhHistory::signalDblClicked, projection,
                &Vtl15ImaHistoryProjection::slotSelect);
        connect(projection, &Vtl15ImaHistoryProjection::signaViewLinkHint, this,
                &Vtl15CwvAnalysis::slotViewLinkHint);
        // The opposite direction of the clicks: when the projection changes, the band updates
        // itself from it.
        connect(projection, &Vtl15ImaHistoryProjection::signalChanged, band,
                &Vtl15CwhHistory::slotProjectionUpdated);
    }
    // Before the first archive is bound the history page is not brought forward, and the panels
    // stay as they were.
    if (m_spAnalysisContex) {
        m_pSettingsPreview->hide();
        ui.bottomPanel_stack->show();
        m_pConfigurationMenu->hide();
        ui.topRightPanel_stack->setCurrentWidget(ui.page_History);
    }
}

void Vtl15CwvAnalysis::slotViewLinkHint(const Vtl15::Vtl15CmtDateTimeRange& rDateTimeRange,
                                        const uint uiLine)
{
    // A range that begins at 0 ns counts as no hint: nothing is marked, and only the view port is
    // refreshed.
    if (rDateTimeRange.begin().nanoseconds() != 0)
        ui.wvHistory->showLinkHint(qint64(rDateTimeRange.begin().nanoseconds()), uiLine);
    ui.wvHistory->slotViewPortChanged();
}

void Vtl15CwvAnalysis::slotSelectionChanged()
{
    // Disabled until the reload, so the user cannot work on rows that belong to the previous time
    // selection.
    ui.bottomPanel_stack->setEnabled(false);
    // start() on a running timer begins the delay anew: changes at 0, 400 and 900 ms lead to one
    // reload at about 1900 ms.
    m_sqlTimer.start(kReloadDelayMs);
}

void Vtl15CwvAnalysis::slotLoadSqlModelsTimerTimeOut()
{
    m_sqlTimer.stop();
    ui.wvMeasurementsPreview->updateSummaryAction();
    ui.wvMeasurementsPreview->slotRowsChanged();
    ui.wvEventsPreview->slotRowsChanged(false);
    // Enabled last, after both views were told to refresh their rows; this ends the lock set in
    // slotSelectionChanged().
    ui.bottomPanel_stack->setEnabled(true);
}

bool Vtl15CwvAnalysis::hasFreeSpace(const QString& folder, quint64 neededBytes) const
{
    const Vtl15CagFreeDiskSpaceValidator validator(nullptr, m_volumes);
    return validator.hasFreeSpaceFor(QDir(folder), neededBytes);
}

// Takes one of two ways once a destination is known. If it is the open archive itself, compared as
// a file and not as text, the marks are stored in place and the result is final on return. Any
// other destination starts a copy, and true then says only that it was started; its outcome comes
// later with signalCopyDone().
bool Vtl15CwvAnalysis::save(bool saveAs)
{
    // One save at a time: a second one would stop the copy in progress.
    if (m_spCopyThread)
        return false;
    const QString current = fileName();
    QString destination = current;
    if (saveAs || current == Vtl15CefTemporaryFilename::analysisFilePath()) {
        // Without an installed window service the name stays empty, which ends the save just as a
        // cancelled file choice does.
        Vtl15IwvAnalysisWindows* windows = Vtl15IwvAnalysisWindows::installed();
        destination = windows ? windows->chooseFile(this, FileDialogType_SaveAnalysis) : QString();
    }
    if (destination.isEmpty())
        return false;
    // Both paths are set before the way is chosen: writeEventMarks() reopens m_sourcePath, and the
    // copy and its end handler read the two of them.
    m_sourcePath = current;
    m_destinationPath = destination;
    // Marks that could not be stored are not reported as saved.
    if (QFileInfo(destination) == QFileInfo(current))
        return writeEventMarks(m_spAnalysisContex->eventsMarkers()->events());
    // The copy takes the size of the whole archive: a file of 200 MB needs 200 MB free in the
    // destination folder. The room for the marks is checked separately in writeEventMarks().
    if (!hasFreeSpace(QFileInfo(destination).absolutePath(), quint64(QFileInfo(current).size()))) {
        Vtl15IdgMessages::exec(Message_NoSpaceOnHardDrive);
        return true;
    }
    // An existing file of that name stays until the copy is complete and takes its place: a
    // copy that fails (the volume full after all, a cancel) leaves it as it was.
    copyArchive();
    return true;
}

void Vtl15CwvAnalysis::copyArchive()
{
    // Cleared first, so that the result of an earlier save is not taken for that of this copy.
    m_copySucceeded = false;
    m_spCopyThread = std::make_shared<Vtl15CegCopyFileThread>(m_sourcePath, m_destinationPath);
    m_spSaveProgress = std::make_shared<Vtl15CegProgress>(Vtl15IegProgress::ProgressType_Saving,
                                                          kCopyProgressFlags, kCopyProgressMaximum);
    Vtl15CegProgressManager::instance()->showCancelButton();
    // With a direct connection the slot runs at once in the thread that emits the cancel and does
    // not wait in an event queue.
    connect(m_spSaveProgress.get(), &Vtl15IegProgress::signalActionCanceled, m_spCopyThread.get(),
            &Vtl15CegCopyFileThread::slotCanceled, Qt::DirectConnection);
    // finished() is emitted on the worker thread while this window lives on the GUI thread. The
    // call is therefore queued, and the end of the save is handled on the GUI thread, where
    // windows may be shown and archives bound.
    connect(m_spCopyThread.get(), &QThread::finished, this,
            &Vtl15CwvAnalysis::slotDocumentSaveDetails);
    m_spProgressTimer = std::make_shared<QTimer>();
    connect(m_spProgressTimer.get(), &QTimer::timeout, this, &Vtl15CwvAnalysis::slotProgressUpdate);
    connect(m_spCopyThread.get(), &QThread::finished, m_spProgressTimer.get(), &QTimer::stop);
    // Started after the connections are made, so that even a very short copy cannot finish
    // unnoticed.
    m_spCopyThread->start(QThread::InheritPriority);
    m_spProgressTimer->start(kCopyPollMs);
}

bool Vtl15CwvAnalysis::waitForCopy()
{
    // The end of the copy is delivered inside exec(): slotDocumentSaveDetails() runs there, stores
    // the result and emits signalCopyDone(), which quits the loop. With no copy in progress the
    // last stored result is returned at once.
    if (m_spCopyThread) {
        QEventLoop loop;
        connect(this, &Vtl15CwvAnalysis::signalCopyDone, &loop, &QEventLoop::quit);
        if (m_spCopyThread)
            loop.exec();
    }
    return m_copySucceeded;
}

void Vtl15CwvAnalysis::slotProgressUpdate()
{
    // The thread's progress uses the scale of the maximum set in copyArchive(): a value of 250 out
    // of 1000 shows a quarter.
    if (m_spSaveProgress && m_spCopyThread)
        m_spSaveProgress->slotSetValue(m_spCopyThread->progress());
}

void Vtl15CwvAnalysis::slotDocumentSaveDetails()
{
    // Null when no copy is being handled; the slot then leaves the last result as it is and emits
    // nothing.
    if (!m_spCopyThread)
        return;
    const Status status = m_spCopyThread->status();
    // A failed or cancelled copy leaves nothing behind: the analysis stays on its archive.
    if (status == Status_Ok) {
        // The marks of this session go into the copy, which holds those saved before.
        const QVector<Vtl15CmstSingleEvent> marks = m_spAnalysisContex
            ? m_spAnalysisContex->eventsMarkers()->events()
            : QVector<Vtl15CmstSingleEvent>();
        // open() replaces the context, which is why the marks were taken from the old one above.
        // Once the copy is open, m_sourcePath moves to it, because writeEventMarks() reopens the
        // archive under that path.
        if (m_destinationPath != m_sourcePath && open(m_destinationPath))
            m_sourcePath = m_destinationPath;
        writeEventMarks(marks);
    } else if (status != Status_Terminated) {
        // The user's own cancel needs no word; any other end is told, or the user would take
        // the copy for written.
        qWarning() << "Save failed" << status;
        showSaveFailureMessage(this, QStringLiteral("analysisNotSavedMessage"), tr("Save as"),
                               tr("The analysis could not be saved as %1.")
                                   .arg(QDir::toNativeSeparators(m_destinationPath)),
                               copyFailureReason(status));
    }
    // The result and the pointers are settled before the signal goes out: waitForCopy() reads the
    // result once its loop has quit, and save() accepts a new request only when m_spCopyThread is
    // null.
    m_copySucceeded = status == Status_Ok;
    m_sourcePath.clear();
    m_destinationPath.clear();
    m_spProgressTimer.reset();
    m_spSaveProgress.reset();
    m_spCopyThread.reset();
    emit signalCopyDone();
}

// Writes to the archive that the context holds at this moment: the current one for a save in
// place, or the copy when slotDocumentSaveDetails() has opened it just before.
bool Vtl15CwvAnalysis::writeEventMarks(const QVector<Vtl15CmstSingleEvent>& marks)
{
    if (!m_spAnalysisContex)
        return false;
    const QByteArray records = eventMarkRecords(marks);
    const QString archivePath = fileName();
    if (!hasFreeSpace(QFileInfo(archivePath).absolutePath(), quint64(records.size()))) {
        Vtl15IdgMessages::exec(Message_NoSpaceOnHardDrive);
        return false;
    }
    // The context gives out the archive by its general interface, but entries are written through
    // the concrete class. The cast yields null for any other kind, which is treated like an
    // archive that is not writable.
    const auto archive =
        qSharedPointerDynamicCast<Vtl15CeaArchiverTRVAR20>(m_spAnalysisContex->archiver());
    if (!archive || !archive->isWritable()) {
        qWarning() << "archive not writable:" << archivePath;
        return false;
    }
    // An archive that already has an entry of this name gets it replaced; otherwise the records
    // are added as a new entry.
    const QString name = eventR1EntryName();
    // A rewrite that fails (the volume full after all) leaves the earlier marks whole.
    const Status stored = archive->entryNames().contains(name)
        ? rewriteLastEntry(*archive, name, records)
        : archive->addEntryData(name, records, true);
    if (stored != Status_Ok) {
        qWarning() << "event marks not stored:" << stored;
        // The marks stay in the window but not in the file: the user is told, or would take them
        // for saved.
        showSaveFailureMessage(
            this, QStringLiteral("analysisNotSavedMessage"), tr("Save"),
            tr("The analysis could not be saved as %1.").arg(QDir::toNativeSeparators(archivePath)),
            copyFailureReason(stored));
        return false;
    }
    // The analysis continues on the archive as it now is on disk.
    if (open(m_sourcePath))
        m_spAnalysisContex->eventsMarkers()->setEvents(marks);
    // True tells that the marks are stored; the reopening above has no influence on it.
    return true;
}

// After the answer to save, a save in place is complete when save() returns, while a copy is still
// running. m_spCopyThread tells the two apart, and waitForCopy() supplies the result for the copy.
bool Vtl15CwvAnalysis::canClose()
{
    if (!isModified())
        return true;
    Vtl15CdqAnalysis question(this);
    switch (question.exec()) {
    // The window is left only when the analysis was saved: a cancelled file choice or a failed
    // copy keeps it open rather than dropping the changes.
    case Vtl15CdqAnalysis::kAnswerSave: return save(false) && (!m_spCopyThread || waitForCopy());
    case Vtl15CdqAnalysis::kAnswerCancel: return false;
    case Vtl15CdqAnalysis::kAnswerDiscard: return true;
    default: qWarning() << "invalid action"; return false;
    }
}

QString Vtl15CwvAnalysis::fileName() const
{
    if (!m_spAnalysisContex)
        return QString();
    // An archive of another class gives the same empty name as a window without an analysis.
    const auto archive =
        qSharedPointerDynamicCast<Vtl15CeaArchiverTRVAR20>(m_spAnalysisContex->archiver());
    return archive ? archive->fileName() : QString();
}

qint64 Vtl15CwvAnalysis::timeShift() const
{
    return m_spAnalysisContex ? m_spAnalysisContex->selection()->timeShift() : 0;
}

int Vtl15CwvAnalysis::timeZone() const
{
    return m_spAnalysisContex ? m_spAnalysisContex->selection()->timeShiftMode() : kDefaultTimeZone;
}

// Without an analysis nothing counts as modified, so canClose() lets an empty window go without a
// question.
bool Vtl15CwvAnalysis::isModified() const
{
    return m_spAnalysisContex && m_spAnalysisContex->isModified();
}

bool Vtl15CwvAnalysis::isAnalyzerSupported() const
{
    if (!m_spAnalysisContex || !m_spAnalysisContex->archiver())
        return false;
    // Asks the archive itself, unlike modelName() and configurationNumber(), which read the
    // recording's settings document.
    return Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerSupported(
        *m_spAnalysisContex->archiver(), Vtl15CmgModelCatalogue::instance());
}

bool Vtl15CwvAnalysis::isStandardData() const
{
    // The context is tested first because the settings document can be read without an analysis
    // too, and its content would then describe no opened recording.
    return m_spAnalysisContex && recordingPoint().general().isEn50160();
}

QString Vtl15CwvAnalysis::modelName() const
{
    if (!m_spAnalysisContex)
        return QString();
    return Vtl15CmgModelCatalogue::instance().moduleName(recordingPoint().general().analyzer());
}

int Vtl15CwvAnalysis::configurationNumber() const
{
    // 0 stands for a window without an analysis.
    return m_spAnalysisContex ? recordingPoint().additional().pointNumber() : 0;
}

bool Vtl15CwvAnalysis::isReportIdle() const
{
    // The status object was given the measurements and events previews in the constructor; the
    // general preview is not among them.
    return m_status.isReady();
}

} // namespace Vtl15
