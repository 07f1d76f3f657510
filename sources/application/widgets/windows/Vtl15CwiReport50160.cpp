/*
 * Evaluates a recording against a norm and shows the result as an HTML report that can be
 * previewed, saved and printed. The generate methods gather settings, table readers and chart
 * pictures in the GUI thread, hand them to an evaluation that runs on its own thread, and wait for
 * it in runEvaluation. On success the window keeps the data set and opens the header form. The
 * HTML is then made from the data set and the header when it is first needed, with m_htmlPending
 * marking text that is still to be built.
 */
#include "Vtl15CwiReport50160.h"

#include "ArchiveTableReaderSource.h"
#include "BackgroundPictures.h"
#include "CommandLineOptions.h"
#include "MicroinstallationsCosPhiGraphWidget.h"
#include "MicroinstallationsQuuGraphWidget.h"
#include "ModuleLists.h"
#include "Norm.h"
#include "NormReportEvaluation.h"
#include "NormReportPlotData.h"
#include "NormTracker.h"
#include "OqtRecordingConfigurationData.h"
#include "ReportPages.h"
#include "ReportPrintLayout.h"
#include "ReportValueDump.h"
#include "ReportsData.h"
#include "ReportsDataLoader.h"
#include "ReportsDataSet.h"
#include "ReportsGeneratorWithProgressBar.h"
#include "ReportsMeasureAvailability.h"
#include "ReportsMicroinstallationSettings.h"
#include "ReportsNorm.h"
#include "ReportsNormThread.h"
#include "ScriptedRunSteps.h"
#include "SharedUtilities.h"
#include "TimePlot.h"
#include "VersionTexts.h"
#include "Vtl15Averaging.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CdrForm.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestEventsE1TableReaderFactory.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpgAggregationCheck.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"
#include "Vtl15IpsAnalyzerCapabilities.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "WorkerThreadRunner.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QAction>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <exception>

namespace Vtl15 {

namespace {

constexpr int kInitialWidth = 1000;
constexpr int kInitialHeight = 600;
constexpr int kWidePlots = 1;
// The catalogue's firmware minimum that every firmware of a model reaches.
const QLatin1String kEveryFirmware("0.00");

const char kStyleSheet[] = "QMainWindow {\n\tbackground-color: #72747b;\n\tbackground-image: "
                           "url(:/pixmaps/backgrounds/background_norm_report_settings.png);\n\t"
                           "background-position: bottom right;\n\tbackground-repeat: no-repeat;\n}";

} // namespace

// buildForm comes first because the lines after it use the tool-bar actions and pages it creates.
// updateActions comes last, once the actions are connected, and reads the page that buildForm
// selected.
Vtl15CwiReport50160::Vtl15CwiReport50160(QWidget* parent)
    : Vtl15IwiReport(parent)
{
    buildForm();
    updateToolBar();
    setContextMenuPolicy(Qt::NoContextMenu);
    applyToolButtonStyle(m_bar.toolBar);
    connect(m_bar.save, &QAction::triggered, this, &Vtl15CwiReport50160::slotSave);
    connect(m_bar.print, &QAction::triggered, this, &Vtl15CwiReport50160::slotPrint);
    connect(m_bar.preview, &QAction::triggered, this, &Vtl15CwiReport50160::slotPreview);
    connect(m_bar.description, &QAction::triggered, this, &Vtl15CwiReport50160::slotDescription);
    // Wired straight to the base class's signal: the window does not close itself here but leaves
    // that to whoever listens.
    connect(m_bar.close, &QAction::triggered, this, &Vtl15IwiReport::signalClose);
    updateActions();
}

void Vtl15CwiReport50160::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CwiReport50160"));
    resize(kInitialWidth, kInitialHeight);
    registerBackgroundPictures();
    setStyleSheet(QLatin1String(kStyleSheet));

    // The actions have to exist before addReportToolBar places them and before retranslateForm
    // gives them their texts at the end of this method.
    m_bar = newReportActions(this);
    // Kept hidden and connected to nothing: the report is copied from the preview's own text
    // selection, and a hidden action's shortcut leaves Ctrl+C to the preview.
    m_bar.copy->setVisible(false);

    const ReportPages pages = ReportPages::build(this);
    m_stackedWidget = pages.stackedWidget;
    m_webView = pages.webView;
    m_webView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_description = pages.description;
    m_stackedWidget->setCurrentIndex(Page_Description);

    addReportToolBar(this, m_bar);
    retranslateForm();
}

void Vtl15CwiReport50160::retranslateForm()
{
    retranslateReportToolBar(m_bar);
    setWindowTitle(title());
}

QString Vtl15CwiReport50160::title() const
{
    return tr("Report according to standard");
}

void Vtl15CwiReport50160::retranslate()
{
    // The window texts change at once. The report text is generated in the current language too,
    // so it is rebuilt as well, but only after a successful run has set m_ready.
    retranslateForm();
    if (m_ready)
        buildReportHtml();
}

void Vtl15CwiReport50160::updateToolBar()
{
    updateReportToolBarIcons(m_bar);
}

int Vtl15CwiReport50160::currentPage() const
{
    return m_stackedWidget->currentIndex();
}

void Vtl15CwiReport50160::updateActions()
{
    updatePageActions(m_bar, currentPage());
}

// Copies the header form into the report data shared through the presenter. The preview, save and
// print slots call it before they build, so the shared data and the built report carry the same
// header.
void Vtl15CwiReport50160::storeHeaderData()
{
    Vtl15CagPresenterReport::instance()->reportsData()->setStandardReportAdditionalData(
        *m_description->data());
}

QString Vtl15CwiReport50160::html() const
{
    return reportHtml();
}

// Returns the cached text and builds it first when a run has left it pending. The first call after
// a run therefore does the work and the next ones return m_html as it stands. The reference is to
// the member, so a later rebuild changes what it shows.
const QString& Vtl15CwiReport50160::reportHtml() const
{
    if (m_htmlPending)
        makeReportHtml();
    return m_html;
}

void Vtl15CwiReport50160::buildReportHtml()
{
    makeReportHtml();
}

// Builds the text with a temporary ReportsData instead of the shared one, stores it in m_html and
// passes it to the preview. It is const so that the const savers and printers can trigger it
// through reportHtml, which requires the members it writes to be mutable.
void Vtl15CwiReport50160::makeReportHtml() const
{
    // Cleared before the build, not after it: when the build fails, reportHtml returns the empty
    // text instead of trying again on every call. The next explicit build or the next run starts a
    // new attempt.
    m_htmlPending = false;
    const NormTracker* tracker = NormTracker::instance();
    const Norms::NormItemDefinition& item = tracker->itemDefinitionForFile(m_normFileName);
    const QString displayText = tracker->normTitle(m_normFileName, m_normModified);
    const QString localizedTitle = tracker->normTitle(m_normFileName);
    // The report of this window's data set and header, whatever report was generated since.
    Reports::ReportsData report;
    // Without a data set of its own, before a first successful run, the window falls back to the
    // one held by the presenter.
    report.setDataSet(m_dataSet
                          ? m_dataSet
                          : Vtl15CagPresenterReport::instance()->reportsData()->sharedDataSet());
    report.setStandardReportAdditionalData(*m_description->data());
    try {
        const Reports::ReportsNorm builder(applicationTitle(), &report, displayText, item.text(),
                                           localizedTitle, QLocale(), kWidePlots);
        m_html = builder.html();
        // Inside the try block on purpose of the same handling: an exception while the values are
        // written also ends in the handler below and clears the text just built.
        writeValueDump(builder);
    } catch (const std::exception& failure) {
        // A block that finds a record of the data set missing: the report stays empty rather
        // than half built.
        qWarning().noquote() << "unable to build the norm report:" << failure.what();
        m_html.clear();
    }
    // Reached after a failure too, so the preview shows the empty text rather than the report of
    // an earlier build.
    m_webView->setHtml(m_html);
}

void Vtl15CwiReport50160::slotDescription()
{
    m_stackedWidget->setCurrentIndex(Page_Description);
    updateActions();
}

// Stores the header, rebuilds the text and only then switches the page, so the preview appears
// with the header as it was last edited. The busy signal is raised and lowered around the build in
// a matched pair.
void Vtl15CwiReport50160::slotPreview()
{
    emit signalBusy(true);
    storeHeaderData();
    buildReportHtml();
    emit signalBusy(false);
    m_stackedWidget->setCurrentIndex(Page_Preview);
    updateActions();
}

void Vtl15CwiReport50160::slotSave()
{
    storeHeaderData();
    // Built before the file is chosen. saveReport then finds no pending build and writes exactly
    // this text; an empty path from the chooser ends the slot with the preview already updated.
    buildReportHtml();
    const QString path = chooseSaveFile();
    if (path.isEmpty())
        return;
    emit signalBusy(true);
    const bool saved = saveReport(path);
    emit signalBusy(false);
    if (!saved)
        showReportNotSaved(path);
}

// The path decides the format through saveFormOf. A path that is neither PDF nor HTML gives false
// without any attempt to write, and slotSave reports it like a failed write.
bool Vtl15CwiReport50160::saveReport(const QString& path) const
{
    switch (saveFormOf(path)) {
    case SaveForm::Pdf: return savePdf(path);
    case SaveForm::Html: return writeTextFile(path, reportHtml());
    case SaveForm::Other: break;
    }
    return false;
}

bool Vtl15CwiReport50160::savePdf(const QString& path) const
{
    return writePrintedPdf(path, QPrinter::ScreenResolution, [this](QPrinter& printer) {
        // The resolution is set before the paper size is read, because a size in device pixels
        // scales with it: A4 is about 827 by 1169 pixels at 100 dpi and twice that at 200 dpi.
        // Read the other way round, the document would be laid out for another page.
        printer.setResolution(kReportResolutionDpi);
        QTextDocument document;
        document.setPageSize(printer.paperRect(QPrinter::DevicePixel).size());
        document.setHtml(reportHtml());
        document.print(&printer);
        // Tells the helper that the drawing is done; savePdf returns the helper's own result, not
        // this value.
        return true;
    });
}

// Builds the report first, then offers a printer preset to A4 with equal margins on its four
// sides. The text is laid out after the dialog is accepted, so printReport works with the printer
// as the dialog left it.
void Vtl15CwiReport50160::slotPrint()
{
    storeHeaderData();
    buildReportHtml();
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(kReportResolutionDpi);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(
        QMarginsF(kPrintMarginPoints, kPrintMarginPoints, kPrintMarginPoints, kPrintMarginPoints),
        QPageLayout::Point);
    if (!execPrintDialog(printer, this))
        return;
    printReport(printer);
}

QSizeF Vtl15CwiReport50160::printLayoutSize(const QPrinter& printer)
{
    return reportLayoutSize(printer, kPrintLayoutWidth);
}

void Vtl15CwiReport50160::printReport(QPrinter& printer) const
{
    // Laid out on a page whose printable width is the layout width, whatever the printer's
    // resolution and margins.
    QTextDocument document;
    document.setHtml(reportHtml());
    printAtLayoutWidth(document, printer, kPrintLayoutWidth);
}

// Condenses the point's settings into the generator's data. It uses its arguments alone and no
// window state. An empty minimum firmware is not the "0.00" text, so isFirmwareReached decides
// that case.
Reports::ReportsGeneratorData
Vtl15CwiReport50160::generatorData(const Vtl15CpsMeasurementPoint& point,
                                   const QList<quint8>& availableAveraging, bool modelFlag,
                                   const QString& firmwareVersion, const QString& minimumFirmware)
{
    // The window's evaluation always asks for the standard averaging: requested code 1 with the
    // averaging fixed by mode 0.
    constexpr quint8 kRequestedAveraging = 1;
    constexpr qint32 kFixedAveragingMode = 0;
    const Vtl15CpsGeneral& general = point.general();
    const Vtl15CpsVoltageTransducer& transducer = general.voltageTransducer();
    // Versions compare as numbers and "9.99" is never reached; "0.00" is reached also by
    // settings that keep no firmware version.
    const bool firmwareReached = minimumFirmware.trimmed() == kEveryFirmware
        || Vtl15ImgAnalyzerFeatures::isFirmwareReached(firmwareVersion, minimumFirmware);
    Reports::ReportsGeneratorData data;
    data.set(point.additional().pointName(), general.mainsType(), general.nominalFrequencyCode(),
             kRequestedAveraging, general.nominalVoltageCode(), transducer.isUsed(),
             transducer.isAvailable(), transducer.primary(), transducer.secondary(),
             general.effectiveNominalFrequency(), availableAveraging, kFixedAveragingMode,
             point.additional().controlSignalUR1Frequency(),
             point.additional().controlSignalUR2Frequency(), modelFlag, firmwareReached);
    return data;
}

// Takes a snapshot of what the point's settings, its analyzer and its firmware allow, as plain
// fields. The analyzer may be null, and each use of it below is guarded; the fields that depend on
// it then stay false, or the measure types stay as the caller gave them.
Reports::ReportsMeasureAvailability::Fields
Vtl15CwiReport50160::measureAvailability(const Vtl15CpsMeasurementPoint& point,
                                         const QSet<quint8>& supportedMeasureTypes,
                                         const QString& minimumFifteenMinutePowerFirmware)
{
    // The channels the any-channel questions try: the phases, NPE, the phase-to-phase pairs, the
    // phase currents, N and the total.
    static const quint8 kChannels[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14};
    // The order here is the layout of the aggregation flags filled below: position 0 is the
    // minimum, 1 the maximum, 2 the average and 3 the instantaneous value. Reordering the rows
    // would assign the stored check marks to other sources.
    static const int kSources[] = {
        Vtl15CpgAggregationCheck::kSourceMinimum, Vtl15CpgAggregationCheck::kSourceMaximum,
        Vtl15CpgAggregationCheck::kSourceAverage, Vtl15CpgAggregationCheck::kSourceInstantaneous};
    const Vtl15CpsGeneral& general = point.general();
    const Vtl15IpsAnalyzerCapabilities* analyzer = general.analyzer();
    Reports::ReportsMeasureAvailability::Fields fields;
    fields.analyzerType = general.analyzerType();
    fields.mainsType = general.mainsType();
    fields.measureSetCode = general.measureSetCode(1);
    // The averaging time is asked for twice with different indexes: 1 gives the norm's averaging
    // and 0 the main one.
    fields.normAveraging = general.averagingTime(1);
    fields.mainAveraging = general.averagingTime(0);
    fields.clampsSupported = general.isClampsTypeAllowed();
    fields.en50160 = general.isEn50160();
    // The two flags exclude each other in this direction: settings that are both Polish and for
    // micro-installations give polishNorm false and microinstallations true.
    fields.polishNorm = general.isNormPolish() && !general.isNormMicroinstallations();
    fields.unbalanceExtended = general.isNormUnbalanceExtended();
    fields.harmonicsExtendedThresholds = general.isNormHarmonicsExtendedThresholds();
    fields.microinstallations = general.isNormMicroinstallations();
    fields.frequencyNoSync = general.isNormFrequencyNoSync();
    fields.frequencyInterval = general.isNormFrequencyInterval();
    fields.oddHarmonicsEvenFactor = general.isNormOddHarmonics();
    fields.voltagePercentile = general.isNormVoltagePercentile();
    fields.nec22087 = general.isNormNec22087();
    fields.ecuadorianEn50160 = general.isNormEcuadorianEn50160();
    fields.ieee519 = general.isNormIeee519();
    // The full norm set as the section's own measure-set code takes it.
    fields.fullSetCapability = analyzer && analyzer->isNormSetSupported();
    fields.npeVoltage = general.isNpeVoltageEnabled();
    fields.nCurrent = general.isNCurrentEnabled();
    fields.passivePowerMethod = general.passivePowerMethod();
    fields.firmwareSupported = general.isFirmwareSupported() ? 1 : 0;
    // An empty set from the caller means "not known", and the analyzer's own set takes its place.
    // Without an analyzer the empty set is kept, and the clamps loop below has nothing to go
    // through.
    fields.supportedMeasureTypes = supportedMeasureTypes.isEmpty() && analyzer
        ? analyzer->supportedMeasures()
        : supportedMeasureTypes;
    // The clamps-dependent types only where the clamps deny them: with allowed clamps none is
    // held back.
    for (quint8 measure : fields.supportedMeasureTypes) {
        if (!general.isMeasureAllowedByClamps(general.clampsTypeStored(), measure))
            fields.clampsDependentMeasureTypes.insert(measure);
    }
    const Vtl15CpsAggregate& aggregate = point.aggregate();
    // A measure without stored settings gets no entry at all, which differs from an entry with its
    // flags all false.
    for (MeasureType measure : aggregate.storedMeasures()) {
        Reports::ReportsMeasureAvailability::AggregationFlags flags{};
        for (size_t i = 0; i < flags.size(); ++i)
            flags[i] = aggregate.storedChecked(measure, kSources[i]);
        fields.aggregationChecks.insert(quint8(measure), flags);
    }
    for (quint8 channel : kChannels)
        fields.channels.insert(channel);
    fields.configurationCode = general.registrationModeRead();
    fields.halfPeriodFirmware = general.isFirmwareAtLeastSpecVersion();
    // The full measure set came with the model's norm-set firmware and every later firmware keeps
    // it, so the flag holds from that version on (compared as numbers) rather than for that one
    // version only: an exact match would drop an updated analyzer's recording to the reduced set.
    fields.firmwareEqual = analyzer && !analyzer->normSetVersion().isEmpty()
        && Vtl15CmgVersion::isTextAtLeast(general.firmwareVersion(), analyzer->normSetVersion());
    fields.firmwareFlag = general.isFirmwareSupported();
    fields.firmwareNotOlder = Vtl15CmgVersion::isTextAtLeast(general.firmwareVersion(),
                                                             minimumFifteenMinutePowerFirmware);
    return fields;
}

// Turns the gathered inputs into a running evaluation, or returns null when the source, the norm
// or an edge of the time range is missing. The inputs come by value because the table sources and
// the events are moved out of them into the loaders.
std::unique_ptr<Reports::NormReportEvaluation>
Vtl15CwiReport50160::startEvaluation(GenerationInputs inputs)
{
    // An edge at 0 ns counts as not set, so a range with one such edge is refused like a missing
    // source.
    if (inputs.source == nullptr || inputs.norm == nullptr
        || inputs.timeRange.begin().nanoseconds() == 0 || inputs.timeRange.end().nanoseconds() == 0)
        return nullptr;

    Reports::NormReportEvaluation::Inputs evaluation;
    evaluation.loader = std::make_unique<ReportsDataLoader>(
        inputs.timeRange, std::move(inputs.source), inputs.loadCurrentBasic,
        inputs.loadCurrentAdditional, std::move(inputs.events));
    // Side loaders cover the same time range and currents as the main loader but get no events.
    // Empty entries in the list are passed over.
    for (std::unique_ptr<Reports::ReportsTableReaderSource>& side : inputs.sideSources) {
        if (side) {
            evaluation.sideLoaders.push_back(std::make_unique<ReportsDataLoader>(
                inputs.timeRange, std::move(side), inputs.loadCurrentBasic,
                inputs.loadCurrentAdditional));
        }
    }
    evaluation.generatorData = inputs.generatorData;
    if (inputs.availability)
        evaluation.availability =
            std::make_unique<Reports::ReportsMeasureAvailability>(*inputs.availability);
    evaluation.norm = inputs.norm->data();
    Reports::ReportsAdapter::Options& options = evaluation.options;
    options = inputs.options;
    // The pictures are drawn here, in the GUI thread, before the evaluation starts.
    const ReportImages images =
        reportImages(*inputs.norm, *evaluation.loader, inputs.generatorData,
                     options.nec22087CircuitRating, options.microinstallationSettings);
    options.nec22087TimeChartImage = images.timePlot;
    // The four chart pictures travel as Base64 text, while the time plot above stays raw bytes. A
    // chart that was not drawn is an empty array and so becomes an empty text.
    options.quChartText = QString::fromLatin1(images.quPhases.toBase64());
    options.cosPhiChartText = QString::fromLatin1(images.cosPhiPhases.toBase64());
    options.quChartTextSecond = QString::fromLatin1(images.quTotal.toBase64());
    options.cosPhiChartTextSecond = QString::fromLatin1(images.cosPhiTotal.toBase64());
    options.normFileName = inputs.normFileName;
    options.normModified = NormTracker::instance()->isModified(inputs.normFileName, *inputs.norm);
    options.timeRange = inputs.timeRange;
    auto started = std::make_unique<Reports::NormReportEvaluation>(std::move(evaluation));
    // Started last, when the loaders, the norm data and the options are complete, since the
    // evaluation already runs when the caller receives it.
    started->start();
    return started;
}

// Runs the whole evaluation from ready-made inputs and returns when it has ended. Status_IOError
// stands for inputs that startEvaluation refused.
Status Vtl15CwiReport50160::generate(GenerationInputs inputs)
{
    // The norm flag and the header are taken out first, because the inputs are moved into
    // startEvaluation and may not be read after that.
    const bool unbalanceExtended = inputs.norm && inputs.norm->isUnbalanceExtended();
    const Reports::ReportAdditionalData headerData = inputs.headerData;
    std::unique_ptr<Reports::NormReportEvaluation> evaluation = startEvaluation(std::move(inputs));
    if (!evaluation)
        return Status_IOError;
    return runEvaluation(std::move(evaluation), headerData, unbalanceExtended);
}

// Runs the evaluation for a user's choice. One that was started ahead is taken over as it is, and
// the choice then supplies just the norm flag for the header form; otherwise a new one is started
// from the choice.
Status Vtl15CwiReport50160::generate(const NormReportChoice& choice,
                                     const Reports::ReportAdditionalData& headerData,
                                     std::unique_ptr<Reports::NormReportEvaluation> ahead)
{
    // Recorded before the pointer is moved from, as it would read as null afterwards.
    m_evaluatedAhead = ahead != nullptr;
    std::unique_ptr<Reports::NormReportEvaluation> evaluation =
        ahead ? std::move(ahead) : startEvaluation(choice);
    if (!evaluation)
        return Status_IOError;
    return runEvaluation(std::move(evaluation), headerData, choice.norm.isUnbalanceExtended());
}

namespace {

// The power state whose settings decide the micro-installation charts.
constexpr int kChartPowerState = 2;
constexpr int kPhaseCount = 3;
// The first averaging of the charts' series: 10-minute values.
constexpr quint8 kChartAveraging = Averaging_10min;
constexpr quint8 kNoMainsType = 255;
constexpr quint8 kVoltage = MTVoltage;
constexpr quint8 kActivePower = MTPowerP;
constexpr quint8 kPowerFactor = MTPowerDPF;
constexpr quint8 kReactivePowerFundamental = MTPowerQIEEE1459;
constexpr quint8 kVoltageRelative = MTVoltageSequenceComponentPositive;

// Names the 10-minute average of a measure on a channel. The same function makes the columns that
// are requested and the keys that chartSeries looks them up by, so both sides agree.
Vtl15CmgValueTypeWithUnit chartColumn(quint8 measureType, quint8 channel)
{
    return Vtl15CmgValueTypeWithUnit(
        Vtl15CmgValueType(measureType, channel, Vtl15CmgValueType::kValueAverage),
        Averaging(kChartAveraging), 0);
}

// The measure channel of a phase code 0, 1, 2 (L1, L2, L3); the total stays.
quint8 phaseChannel(quint8 code)
{
    return code == MeasureChannel_Total ? code : quint8(MeasureChannel_L1 + code);
}

// Creates the chart on the stack without a parent, gives it the fixed picture size and renders it
// to PNG bytes. The arguments go to the chart's constructor in their order, followed by the null
// parent. It creates a widget, so it belongs in the GUI thread.
template <typename Chart, typename... Args>
QByteArray chartImage(Args&&... args)
{
    Chart chart(std::forward<Args>(args)..., nullptr);
    // A QRect made from two points includes both corners, hence the -1: for a width of 600 the
    // right corner is at 599.
    chart.setGeometry(QRect(
        QPoint(0, 0),
        QPoint(Vtl15CwiReport50160::kChartWidthPx - 1, Vtl15CwiReport50160::kChartHeightPx - 1)));
    return renderWidgetToPng(&chart);
}

// The evaluation's threads beside its own: the general information's, and the voltage harmonics'
// and flicker's.
constexpr int kSideThreads = 2;

// Analyzer types of the models whose recordings carry no flag validity (R18, R26).
constexpr int kR18AnalyzerType = 0;
constexpr int kR26AnalyzerType = 2;
// The analyzer types whose firmware can give the extended norm report tables.
constexpr int kExtendedTablesTypes[] = {2, 3, 4};

// The analyzer features of the program's default model; null without installed models.
const Vtl15ImgModuleDescription* defaultModel()
{
    // Without a configuration the type is an empty text, and defaultModule is left to choose for
    // it.
    const Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    const QString type = configuration ? configuration->analyzer().type() : QString();
    const Vtl15IcgMainModule* module = defaultModule(*Vtl15CagModuleFactory::instance(), type);
    return module ? module->moduleDescription() : nullptr;
}

// The minimum firmware of the named model for a capability; empty (no gate) for an unknown
// model.
QString minimumFirmware(const QString& moduleName, Vtl15ImgAnalyzerFeatures::Firmware firmware)
{
    const Vtl15ImgAnalyzerFeatures* specs = Vtl15CcgMainModuleUtilities::analyzerSpecs(moduleName);
    return specs ? specs->minimumFirmware(firmware) : QString();
}

// Gives an empty name for settings without an analyzer. The callers pass it on to the look-ups by
// name, whose null results they check.
QString moduleNameOf(const Vtl15CpsGeneral& general)
{
    return general.analyzer() ? Vtl15CmgModelCatalogue::instance().moduleName(general.analyzer())
                              : QString();
}

} // namespace

// Prefers the model that made the recording and turns to the program's default model when that one
// is unknown or has no description. The result can still be null, so callers have to check it.
const Vtl15ImgModuleDescription* Vtl15CwiReport50160::recordingModel(const Vtl15CpsGeneral& general)
{
    // A report of an R57 recording must not count on the interharmonics and control signals of a
    // default R35, nor one of an R35 recording miss them because the default model is an R18.
    const Vtl15IcgMainModule* module =
        Vtl15CcgMainModuleUtilities::mainModule(moduleNameOf(general));
    if (module && module->moduleDescription())
        return module->moduleDescription();
    return defaultModel();
}

// First of three overloads that lead into one another: this one reads the settings and the version
// from the archive, the next turns the module name into an analyzer type and a minimum firmware,
// and the last one decides.
bool Vtl15CwiReport50160::isAnalyzerFirmwareSufficient(const Vtl15IeaArchiver& archive)
{
    const Vtl15CestGeneralPresentationProvider provider(archive);
    const Vtl15CpsGeneral& general = provider.general();
    const Vtl15CestAnalyzerIdProvider identity(archive, &Vtl15CmgModelCatalogue::instance());
    return isAnalyzerFirmwareSufficient(moduleNameOf(general), general.isNormUnbalanceExtended(),
                                        general.isNormHarmonicsExtended(), identity.version());
}

bool Vtl15CwiReport50160::isAnalyzerFirmwareSufficient(const QString& moduleName,
                                                       bool unbalanceExtended,
                                                       bool harmonicsExtended,
                                                       const QString& version)
{
    // Only the R26 family's analyzer types pass; their gate is the family's live-mode firmware
    // ("FW1.18"). Its minimum for the norm report tables is "9.99", which no analyzer reaches.
    return isAnalyzerFirmwareSufficient(
        Vtl15CcgMainModuleUtilities::analyzerType(moduleName), unbalanceExtended, harmonicsExtended,
        version, minimumFirmware(moduleName, Vtl15ImgAnalyzerFeatures::Firmware_LiveMode));
}

// Compares two different version texts: the one from the analyzer's identity decides about the
// polyphase events, and the one kept in the settings about the active power rows. They may differ,
// so the arguments must not be swapped. An unknown model leaves the flags at their defaults.
Vtl15CwiReport50160::FirmwareFlags
Vtl15CwiReport50160::firmwareFlags(const QString& moduleName, const QString& identityVersion,
                                   const QString& settingsFirmware)
{
    FirmwareFlags flags;
    const Vtl15ImgAnalyzerFeatures* specs = Vtl15CcgMainModuleUtilities::analyzerSpecs(moduleName);
    if (specs == nullptr)
        return flags;
    flags.polyphaseEvents = Vtl15ImgAnalyzerFeatures::isFirmwareReached(
        identityVersion,
        specs->minimumFirmware(Vtl15ImgAnalyzerFeatures::Firmware_NormReportTables));
    flags.activePowerRows = Vtl15ImgAnalyzerFeatures::isFirmwareReached(
        settingsFirmware, specs->minimumFirmware(Vtl15ImgAnalyzerFeatures::Firmware_MeasureSet));
    return flags;
}

// Needs three things together: a listed analyzer type, at least one of the two extended norm
// options, and a firmware that reaches the minimum. Type 3 with the unbalance option and version
// "1.20" passes a minimum of "FW1.18"; type 0 fails whatever its version, and so does type 3 with
// both options off.
bool Vtl15CwiReport50160::isAnalyzerFirmwareSufficient(int analyzerType, bool unbalanceExtended,
                                                       bool harmonicsExtended,
                                                       const QString& version,
                                                       const QString& minimumFirmware)
{
    if (std::find(std::begin(kExtendedTablesTypes), std::end(kExtendedTablesTypes), analyzerType)
        == std::end(kExtendedTablesTypes))
        return false;
    if (!unbalanceExtended && !harmonicsExtended)
        return false;
    // "FW1.9" is below "FW1.18": the versions are compared as numbers, never as text.
    return Vtl15ImgAnalyzerFeatures::isFirmwareReached(QStringLiteral("FW") + version,
                                                       minimumFirmware);
}

// Maps the choices to the evaluation's options. The arguments are matched by position, and
// neighbouring ones share a type, so the call in startEvaluation has to follow this order exactly;
// the compiler would accept two exchanged bools.
Reports::ReportsAdapter::Options Vtl15CwiReport50160::choiceOptions(
    int excludeData, int harmonicsCount, bool lineVoltages, bool rapidVoltageChanges,
    bool tangentPhi, double shortCircuitCurrent, bool synchronousConnection, bool onlyPercentile95,
    bool minMax, bool events, double circuitBreakerRating, double deviceNominalCurrent,
    bool recordingEvaluable, bool neutralConductor, bool firmwareSufficient, bool hvdc)
{
    Reports::ReportsAdapter::Options options;
    // Some values arrive under another name: recordingEvaluable becomes powerExtremes,
    // neutralConductor becomes phaseNominalVoltage, firmwareSufficient becomes
    // fifteenMinuteTangent and hvdc becomes ieee519RaisedThdLimits.
    options.powerExtremes = recordingEvaluable;
    options.flaggingMode = excludeData;
    options.harmonicsCount = harmonicsCount;
    options.phaseToPhaseVoltage = lineVoltages;
    options.rapidVoltageChanges = rapidVoltageChanges;
    options.tangentPhi = tangentPhi;
    options.shortCircuitCurrent = shortCircuitCurrent;
    options.frequencySynchronisation = synchronousConnection;
    options.reducedVoltageCriterion = onlyPercentile95;
    options.showMinMax = minMax;
    options.events = events;
    options.nec22087CircuitRating = circuitBreakerRating;
    options.nec22087DeviceCurrent = deviceNominalCurrent;
    options.phaseNominalVoltage = neutralConductor;
    options.fifteenMinuteTangent = firmwareSufficient;
    options.ieee519RaisedThdLimits = hvdc;
    return options;
}

// Collects everything an evaluation needs for the chosen recording and passes it to the overload
// that starts it. It returns null for a missing archive or an unset edge of the time range.
std::unique_ptr<Reports::NormReportEvaluation>
Vtl15CwiReport50160::startEvaluation(const NormReportChoice& choice)
{
    const QSharedPointer<Vtl15IeaArchiver>& archive = choice.archive;
    const Vtl15CmtDateTimeRange& timeRange = choice.timeRange;
    // Checked before anything else, because the archive is dereferenced further down for the
    // identity and the events.
    if (!archive || timeRange.begin().nanoseconds() == 0 || timeRange.end().nanoseconds() == 0)
        return nullptr;

    // The point's settings come from the presenter's recording source and not from the archive, so
    // the two have to belong to the same recording.
    const Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Recording);
    const Vtl15CpsMeasurementPoint& point =
        settings.measurementPoint(Vtl15CmgMeasurementPointNumber());
    const Vtl15CpsGeneral& general = point.general();
    const QString moduleName = moduleNameOf(general);

    const Vtl15ImgModuleDescription* model = recordingModel(general);
    // A missing model is carried through as type R18 with no averaging periods and no measure
    // types, instead of ending the run. The flag is false for types 0 and 2 and true for any
    // other, such as 3.
    const Vtl15ImgAnalyzerFeatures* modelSpecs = model ? model->analyzerSpecs() : nullptr;
    const int modelType = model ? model->analyzerType() : kR18AnalyzerType;
    const bool modelFlag = modelType != kR18AnalyzerType && modelType != kR26AnalyzerType;
    const QList<quint8> averaging = modelSpecs ? modelSpecs->averagingPeriods() : QList<quint8>();

    const Vtl15CestAnalyzerIdProvider identity(*archive, &Vtl15CmgModelCatalogue::instance());

    GenerationInputs inputs;
    inputs.timeRange = timeRange;
    inputs.source = std::make_unique<Reports::ArchiveTableReaderSource>(
        archive, Vtl15CmgModelCatalogue::instance(), QSharedPointer<RamSortingCache>::create());
    // A cache serves one thread: each of the evaluation's side threads reads through its own.
    for (int side = 0; side < kSideThreads; ++side) {
        inputs.sideSources.push_back(std::make_unique<Reports::ArchiveTableReaderSource>(
            archive, Vtl15CmgModelCatalogue::instance(),
            QSharedPointer<RamSortingCache>::create()));
    }
    // The events are read for the chosen time range and handed to the main source's loader; the
    // side sources go without them.
    inputs.events = Vtl15CestEventsE1TableReaderFactory(*archive, {}, general.passivePowerMethod())
                        .create(timeRange);
    inputs.loadCurrentBasic = choice.loadCurrentBasic;
    inputs.loadCurrentAdditional = choice.loadCurrentAdditional;
    inputs.normFileName = choice.normFileName;
    // Points into the caller's choice, which stays alive during this call; the overload called at
    // the end reads it before this method returns.
    inputs.norm = &choice.norm;
    inputs.generatorData = generatorData(
        point, averaging, modelFlag, general.firmwareVersion(),
        minimumFirmware(moduleName, Vtl15ImgAnalyzerFeatures::Firmware_NormReportData));
    // Copied into the evaluation.
    const Reports::ReportsMeasureAvailability availability(measureAvailability(
        point, modelSpecs ? modelSpecs->measureTypes() : QSet<quint8>(),
        minimumFirmware(moduleName, Vtl15ImgAnalyzerFeatures::Firmware_15MinPower)));
    inputs.availability = &availability;

    inputs.options = choiceOptions(
        choice.excludeData, choice.harmonicsCount, choice.lineVoltages, choice.rapidVoltageChanges,
        choice.tangentPhi, choice.shortCircuitCurrent, choice.synchronousConnection,
        choice.onlyPercentile95, choice.minMax, choice.events, choice.circuitBreakerRating,
        choice.deviceNominalCurrent, ReportsDataLoader::canEvaluateRecording(general),
        Vtl15CpsGeneral::mainsTypeHasNeutral(general.mainsType()),
        isAnalyzerFirmwareSufficient(*archive), choice.hvdc);
    // The options set from here on are facts about the recording and its analyzer or direct copies
    // of the choice that choiceOptions has no argument for. The pictures, the norm's file name and
    // the time range are added by the overload called last.
    Reports::ReportsAdapter::Options& options = inputs.options;
    options.userAnalyzerName = identity.analyzerName();
    options.userFirmwareVersion = identity.firmwareVersion();
    options.userSerialNumber = identity.serialNumber();
    const FirmwareFlags firmware =
        firmwareFlags(moduleName, identity.version(), general.firmwareVersion());
    options.polyphaseEvents = firmware.polyphaseEvents;
    options.activePowerRows = firmware.activePowerRows;
    options.timeShiftNs = choice.timeShift;
    options.additionalAveraging = general.additionalAveragingTime();
    options.microinstallationSettings = choice.microinstallation;
    return startEvaluation(std::move(inputs));
}

// Draws the pictures the norm calls for and leaves the others empty. The time plot depends on the
// NEC 2208-7 flag alone, and the micro-installation charts on their own flag and settings.
Vtl15CwiReport50160::ReportImages
Vtl15CwiReport50160::reportImages(const Norm& norm, const ReportsDataLoader& loader,
                                  const Reports::ReportsGeneratorData& generatorData,
                                  double circuitBreakerRating,
                                  const Reports::ReportsMicroinstallationSettings& settings)
{
    ReportImages images;
    if (norm.isNec22087())
        images.timePlot = timePlotImage(loader, circuitBreakerRating);
    if (!norm.isMicroinstallations())
        return images;
    // With a single phase in use and the total enabled, phases and total are true and threePhase
    // is false: the two Q charts are drawn and the two cos φ charts are not. With the row unused,
    // no chart is drawn, even if the total is enabled.
    const bool phases = settings.isRowUsed(kChartPowerState);
    const bool threePhase = phases && !settings.isSinglePhase();
    const bool total = settings.isChannelEnabled(kChartPowerState, MeasureChannel_Total);
    const double referenceVoltage = generatorData.nominalVoltage(true);
    const double limit = settings.reactivePowerLimit();
    const bool singlePhase = settings.isSinglePhase();
    if (phases) {
        images.quPhases = quChartImage(quChartData(settings, loader, referenceVoltage, false),
                                       limit, singlePhase, false);
    }
    if (phases && total) {
        images.quTotal = quChartImage(quChartData(settings, loader, referenceVoltage, true), limit,
                                      singlePhase, true);
    }
    if (threePhase) {
        images.cosPhiPhases = cosPhiChartImage(
            cosPhiChartData(settings, loader, settings.inverterPower(), false), false);
    }
    if (threePhase && total) {
        images.cosPhiTotal = cosPhiChartImage(
            cosPhiChartData(settings, loader, settings.inverterPower(), true), true);
    }
    return images;
}

// Uses the configuration of the current settings; the overload below takes any configuration,
// which keeps the drawing independent of them.
QByteArray Vtl15CwiReport50160::timePlotImage(const ReportsDataLoader& loader,
                                              double circuitBreakerRating)
{
    return timePlotImage(*recordingConfigurationFromSettings(), loader, circuitBreakerRating);
}

// Renders the plot inside a plain white container that is never shown on the screen. The series
// are computed first, so the plot receives finished data.
QByteArray Vtl15CwiReport50160::timePlotImage(
    const OqtCommunication::IOqtRecordingConfigurationData& configuration,
    const ReportsDataLoader& loader, double circuitBreakerRating)
{
    const PlotSeries series = nec22087Series(configuration, loader, circuitBreakerRating);
    QWidget container;
    QPalette white = container.palette();
    // Set for every colour group, because a widget that is not in an active window is painted with
    // another group than the active one and would otherwise keep that group's background.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        white.setBrush(QPalette::ColorGroup(group), QPalette::Window, QBrush(Qt::white));
    container.setAutoFillBackground(true);
    container.setPalette(white);
    auto* layout = new QVBoxLayout(&container);
    layout->setContentsMargins(0, 0, 0, 0);
    // The container becomes the plot's parent and deletes it when it goes out of scope at the end
    // of this method.
    layout->addWidget(new Zul::TimePlot(&container, kTimePlotHeightPx, kTimePlotWidthPx,
                                        configuration, series, kTimePlotPhaseNaming));
    // The corner points are inclusive, so one pixel is taken off to give the picture its full
    // width and height exactly.
    container.setGeometry(QRect(QPoint(0, 0), QPoint(kTimePlotWidthPx - 1, kTimePlotHeightPx - 1)));
    return renderWidgetToPng(&container);
}

// Lists the channels one chart has a series for: the total by itself, or the enabled phases. The
// list is empty when nothing is enabled, and the chart then gets no series.
QVector<quint8>
Vtl15CwiReport50160::chartPhases(const Reports::ReportsMicroinstallationSettings& settings,
                                 bool total)
{
    QVector<quint8> channels;
    if (total) {
        if (settings.isChannelEnabled(kChartPowerState, MeasureChannel_Total))
            channels << quint8(MeasureChannel_Total);
        return channels;
    }
    for (quint8 code = 0; code < kPhaseCount; ++code) {
        // The settings are asked with the plain code 0 to 2, while the result holds the measure
        // channel. With codes 0 and 2 enabled the list is L1 and L3.
        if (settings.isChannelEnabled(kChartPowerState, MeasureChannel(code)))
            channels << phaseChannel(code);
    }
    return channels;
}

// Pairs a voltage as x with the reactive power of a channel as y, one pair for each channel from
// chartPhases. Dividing by the reference voltage makes x a ratio: 241.5 V over 230 V is 1.05.
Vtl15CwiReport50160::ChartData
Vtl15CwiReport50160::quChartData(const Reports::ReportsMicroinstallationSettings& settings,
                                 const ReportsDataLoader& loader, double referenceVoltage,
                                 bool total)
{
    // A single-phase installation uses the L1 to N voltage; otherwise the positive sequence
    // component stands for the three phases, so their series share one x column.
    const Vtl15CmgValueTypeWithUnit x = settings.isSinglePhase()
        ? chartColumn(kVoltage, MeasureChannel_L1N)
        : chartColumn(kVoltageRelative, MeasureChannel_Total);
    QVector<ValueTypePair> pairs;
    for (quint8 channel : chartPhases(settings, total))
        pairs << qMakePair(x, chartColumn(kReactivePowerFundamental, channel));
    return chartSeries(pairs, loader, settings, referenceVoltage, QStringLiteral("Q<sub>1</sub> "),
                       Chart_Quu, total);
}

// Pairs the total active power as x with the power factor of a channel as y. The phase series use
// the total too, which is why chartSeries scales their x by the number of phases.
Vtl15CwiReport50160::ChartData
Vtl15CwiReport50160::cosPhiChartData(const Reports::ReportsMicroinstallationSettings& settings,
                                     const ReportsDataLoader& loader, double ratedPower, bool total)
{
    QVector<ValueTypePair> pairs;
    for (quint8 channel : chartPhases(settings, total)) {
        pairs << qMakePair(chartColumn(kActivePower, MeasureChannel_Total),
                           chartColumn(kPowerFactor, channel));
    }
    return chartSeries(pairs, loader, settings, ratedPower, QStringLiteral("cos(φ) "), Chart_CosPhi,
                       total);
}

// Loads the two columns of a pair, filtered by power, and turns them into points. The result has
// one series per pair in the order of the pairs, including series without points.
Vtl15CwiReport50160::ChartData
Vtl15CwiReport50160::chartSeries(const QVector<ValueTypePair>& pairs,
                                 const ReportsDataLoader& loader,
                                 const Reports::ReportsMicroinstallationSettings& settings,
                                 double divisor, const QString& prefix, ChartKind kind, bool total)
{
    ChartData data;
    for (const ValueTypePair& pair : pairs) {
        const quint8 yChannel = quint8(pair.second.valueType().channel());
        // The column the filter looks at: the total active power for the cos φ chart, and the
        // active power of the y value's own channel for the Q chart.
        const Vtl15CmgValueTypeWithUnit power = chartColumn(
            kActivePower, kind == Chart_CosPhi ? quint8(MeasureChannel_Total) : yChannel);
        const Reports::ReportsPowerZeroLimit limit({Reports::powerUnderZero},
                                                   settings.insensitivityThreshold(), {power});
        // The loader puts the time flags and the power in front of the value columns.
        const ReportsDataLoader::ColumnTable values = loader.columnValuesWithPowerFilter(
            kChartAveraging, 0, {pair.first, pair.second}, power, true, limit);
        // The look-up needs the same column keys as the request; a column that is absent from the
        // table gives an empty list and so a series without points.
        const QVector<double> xs = values.value(pair.first);
        const QVector<double> ys = values.value(pair.second);
        // The cos φ phase chart compares the total power with one phase's share. For a power of
        // -4500 and a divisor of 9000, x is 0.5 / 3, about 0.167, in the phase chart and 0.5 in
        // the total chart.
        const double scale = kind == Chart_CosPhi && !total ? double(kPhaseCount) : 1.0;
        ChartSeries series;
        for (int i = 0; i < xs.size(); ++i) {
            // The x column sets the number of points. Where the y column is shorter, NaN fills the
            // gap, which keeps x and y of the same row together and avoids reading past the end.
            const double y = i < ys.size() ? ys.at(i) : qQNaN();
            series.points << QPointF(std::abs(xs.at(i) / divisor) / scale, y);
        }
        // The label comes from the y channel and its measure type, with kNoMainsType passed in
        // place of a real mains type.
        series.name = prefix
            + QString::fromLatin1(phaseLabel(
                yChannel, quint8(pair.second.valueType().measureType()), kNoMainsType));
        data << series;
    }
    return data;
}

// The total flag picks the widget's variant and has to be the one the data was collected with in
// quChartData, since the image is not checked against its series.
QByteArray Vtl15CwiReport50160::quChartImage(const ChartData& data, double reactivePowerLimit,
                                             bool singlePhase, bool total)
{
    return chartImage<MicroinstallationsQuuGraphWidget>(
        data, reactivePowerLimit, singlePhase,
        total ? MicroinstallationsGraphWidget::kVariantTotal
              : MicroinstallationsGraphWidget::kVariantPhases);
}

// Counterpart for the cos φ chart; its widget takes neither a power limit nor a single-phase flag,
// as this chart is drawn for three-phase installations alone.
QByteArray Vtl15CwiReport50160::cosPhiChartImage(const ChartData& data, bool total)
{
    return chartImage<MicroinstallationsCosPhiGraphWidget>(
        data,
        total ? MicroinstallationsGraphWidget::kVariantTotal
              : MicroinstallationsGraphWidget::kVariantPhases);
}

// Owns the evaluation until it ends, waits for it without and then with a progress display, and on
// success moves its result into the window. Any status other than Status_Ok is returned to the
// caller before the data set or the header form is touched.
Status Vtl15CwiReport50160::runEvaluation(std::unique_ptr<Reports::NormReportEvaluation> evaluation,
                                          const Reports::ReportAdditionalData& headerData,
                                          bool gostComponentsVisible)
{
    // Kept in the window because makeReportHtml looks up the norm's titles by them long after the
    // evaluation object is gone.
    m_normFileName = evaluation->options().normFileName;
    m_normModified = evaluation->options().normModified;
    // Busy until the report is ready or the run failed.
    const BusyGuard busy(this);
    Status result = Status_NotSet;
    m_running = true;
    // A plain pointer for progressStop, valid while this method runs. Both branches below reset it
    // before the evaluation is destroyed, so a late cancel finds null.
    m_evaluation = evaluation.get();
    // An evaluation that ends within the quiet wait, such as one started ahead, gives its result
    // at once and no progress display appears.
    if (evaluation->wait(kQuietWaitMs)) {
        m_evaluation = nullptr;
        m_running = false;
        result = evaluation->result();
    } else {
        Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Processing, kProgressPriority,
                                  kProgressMaximum);
        Vtl15CegProgressManager::instance()->showCancelButton();
        // A direct connection calls progressStop inside the cancel signal itself, without waiting
        // for an event loop to deliver it.
        connect(&progress, &Vtl15IegProgress::signalActionCanceled, this,
                &Vtl15CwiReport50160::progressStop, Qt::DirectConnection);

        // A cancel stops the evaluation before its next operation; the window stays responsive
        // while the current operation ends. An evaluation started ahead may have ended already.
        WorkerThreadRunner runner(kPollIntervalMs);
        // The runner shares the evaluation's running flag, so both see the same stop request.
        runner.setProceedFlag(evaluation->runningFlag());
        Reports::NormReportEvaluation& running = *evaluation;
        runner.setProgress([&progress, &running] {
            // A negative progress is raised to 0 first, since converting a negative double to an
            // unsigned number is undefined: -1.0 becomes 0, and 42.7 becomes 42.
            progress.slotSetValue(uint(std::max(0.0, running.progress())));
        });
        const bool completed = runner.watch(evaluation->thread());
        m_evaluation = nullptr;
        m_running = false;
        // When the watch did not complete, the evaluation's own result is not asked for and the
        // run counts as terminated.
        result = completed ? evaluation->result() : Status_Terminated;
    }
    if (result != Status_Ok)
        return result;

    // The window and the presenter now share this data set. The window's own reference keeps its
    // report tied to it when a later run replaces the presenter's.
    m_dataSet = evaluation->takeDataSet();
    Vtl15CagPresenterReport::instance()->reportsData()->setDataSet(m_dataSet);
    setReady();
    // The form gets its data before updateWidgets shows it, and before storeHeaderData copies the
    // form's data back to the presenter; in another order the old header would be stored.
    m_description->setData(headerData);
    m_description->setGostComponentsVisible(gostComponentsVisible);
    m_description->updateWidgets();
    slotDescription();
    storeHeaderData();
    // The description page is what shows first; the preview, save and print build the report
    // over the header data as they find it. A scripted run's value dump is written now.
    if (isValueDumpRequested())
        buildReportHtml();
    else
        m_htmlPending = true;
    return Status_Ok;
}

// Asks the evaluation to stop and returns without waiting. The wait in runEvaluation then ends and
// turns the stop into a status. Without a running evaluation just the flag is cleared.
void Vtl15CwiReport50160::progressStop()
{
    m_running = false;
    if (m_evaluation)
        m_evaluation->stop();
}

bool Vtl15CwiReport50160::isValueDumpRequested(const CommandLineOptions& options)
{
    return options.isNormReportRun();
}

// Answers for the program's own arguments; arguments that do not parse count as no request.
bool Vtl15CwiReport50160::isValueDumpRequested()
{
    CommandLineOptions options;
    if (!options.parse(QCoreApplication::arguments()))
        return false;
    return isValueDumpRequested(options);
}

// An empty path means that no dump is wanted, which is the test writeValueDump makes before it
// writes.
QString Vtl15CwiReport50160::valueDumpPath(const CommandLineOptions& options)
{
    if (!isValueDumpRequested(options))
        return QString();
    return SemiFunctionalTestingSpace::resultFilePath(options.outputPath(),
                                                      options.resultFileName());
}

// Called at each build of the report. In a run that is not scripted the path is empty and nothing
// is written; in a scripted one a rebuild writes to the same path again.
void Vtl15CwiReport50160::writeValueDump(const Reports::ReportsNorm& builder)
{
    CommandLineOptions options;
    if (!options.parse(QCoreApplication::arguments()))
        return;
    writeValueDump(builder, options);
}

// False covers both cases, a dump that was not requested and one that could not be written, so
// callers that must tell them apart have to ask valueDumpPath as well.
bool Vtl15CwiReport50160::writeValueDump(const Reports::ReportsNorm& builder,
                                         const CommandLineOptions& options)
{
    const QString path = valueDumpPath(options);
    if (path.isEmpty())
        return false;
    return writeTextFile(path, reportValueDump(builder));
}

// Works from the builder that made the report rather than from the HTML text, so the dump does not
// depend on m_html.
QString Vtl15CwiReport50160::reportValueDump(const Reports::ReportsNorm& builder)
{
    return ReportValueDump(builder).text();
}

} // namespace Vtl15
