#pragma once

#include "MicroinstallationsGraphWidget.h"
#include "NormReportChoice.h"
#include "NormReportEvaluation.h"
#include "ReportAdditionalData.h"
#include "ReportsAdapter.h"
#include "ReportsGeneratorData.h"
#include "ReportsMeasureAvailability.h"
#include "ReportsTableReaderSource.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IestEventsReader.h"
#include "Vtl15IwiReport.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QPair>
#include <QtCore/QSharedPointer>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <atomic>
#include <memory>
#include <vector>

class QAction;
class QPrinter;
class QStackedWidget;
class QTextBrowser;
class QToolBar;

namespace OqtCommunication {
class IOqtRecordingConfigurationData;
} // namespace OqtCommunication

namespace Reports {
class ReportsDataSet;
class ReportsMicroinstallationSettings;
class ReportsGeneratorWithProgressBar;
class ReportsMeasureAvailability;
class ReportsNorm;
} // namespace Reports

namespace Vtl15 {

class CommandLineOptions;
class RamSortingCache;
class Vtl15CpsGeneral;
class Vtl15CpsMeasurementPoint;
class Vtl15IeaArchiver;
class Vtl15ImgModuleDescription;
class Norm;
class Vtl15CdrForm;
class ReportsDataLoader;

// The window of the report according to a power-quality norm: a description page with the
// report header form and a preview page with the finished report. Every preview, save or print
// first copies the form's header data into the report presenter's report data and rebuilds the
// HTML, which also writes the report value dump of a scripted norm-report run. A generation
// shows the description page and leaves the HTML to be built when it is first asked for (the
// preview, save and print rebuild it anyway), except for a scripted run's value dump. The window
// keeps the data set it was generated with (shared with the report presenter, which holds the
// latest generation's), so that two report windows each build, show, save and print their own
// report. GUI thread.
class Vtl15CwiReport50160 : public Vtl15IwiReport
{
    Q_OBJECT

public:
    // Page width of the printed and PDF layout in layout units, and the PDF resolution.
    static constexpr double kPrintLayoutWidth = 992.4;
    static constexpr int kReportResolutionDpi = 120;
    static constexpr double kPrintMarginPoints = 10.0;

    enum Page {
        Page_Preview = 0,
        Page_Description = 1
    };

    // Progress shown while the norm report is evaluated: priority and the scale of the bar.
    static constexpr uint kProgressPriority = 30;
    static constexpr uint kProgressMaximum = 100;
    // Pause between two polls of the evaluation thread.
    static constexpr unsigned long kPollIntervalMs = 100;
    // An evaluation that ends within this wait (one begun ahead most often has, or nearly) is
    // waited for without a progress window, whose making and removal cost more than the wait.
    static constexpr unsigned long kQuietWaitMs = 100;

    // The inputs of one generation, gathered from the analysis selection, the report dialog and
    // the opened recording. The source and the events reader are taken over by the run.
    struct GenerationInputs
    {
        Vtl15CmtDateTimeRange timeRange;
        // The stored tables of the recording; null when there is no archive.
        std::unique_ptr<Reports::ReportsTableReaderSource> source;
        // The same tables, each with a reader context of its own, for the evaluation's side
        // threads; none: the evaluation runs on one thread.
        std::vector<std::unique_ptr<Reports::ReportsTableReaderSource>> sideSources;
        std::unique_ptr<Vtl15IestEventsReader> events;
        // The load currents IL of the TDD settings, basic and additional; NaN for automatic.
        double loadCurrentBasic = qQNaN();
        double loadCurrentAdditional = qQNaN();
        QString normFileName;
        // The norm the report is evaluated against; must outlive the run.
        const Norm* norm = nullptr;
        Reports::ReportsGeneratorData generatorData;
        // Null: the analyzer provides neither control signals nor interharmonics.
        const Reports::ReportsMeasureAvailability* availability = nullptr;
        // The report options; the norm file name, whether it is modified and the time range are
        // filled in by the run.
        Reports::ReportsAdapter::Options options;
        Reports::ReportAdditionalData headerData;
    };

    // The pictures of a norm report, as PNG bytes; a picture not made is empty.
    struct ReportImages
    {
        QByteArray timePlot;
        QByteArray quPhases;
        QByteArray cosPhiPhases;
        QByteArray quTotal;
        QByteArray cosPhiTotal;
    };

    using ChartSeries = MicroinstallationsChartSeries;
    using ChartData = MicroinstallationsChartData;
    // The x source and the y source of one chart series.
    using ValueTypePair = QPair<Vtl15CmgValueTypeWithUnit, Vtl15CmgValueTypeWithUnit>;
    enum ChartKind {
        Chart_Quu = 0,
        Chart_CosPhi = 1
    };

    // Sizes of the pictures, pixels.
    static constexpr int kTimePlotWidthPx = 750;
    static constexpr int kTimePlotHeightPx = 720;
    static constexpr int kChartWidthPx = 972;
    static constexpr int kChartHeightPx = 700;
    // The phase naming of the time plot: A, B, C.
    static constexpr quint8 kTimePlotPhaseNaming = 3;

    explicit Vtl15CwiReport50160(QWidget* parent = nullptr);
    ~Vtl15CwiReport50160() override = default;

    QString title() const override;
    // Re-applies the texts; once a report was generated the report is rebuilt in the new language.
    void retranslate() override;
    virtual void updateToolBar();

    // What a generation run sets and reads: the norm file the report is evaluated against and
    // whether the chosen norm differs from its stored definition.
    QString normFileName() const { return m_normFileName; }
    void setNormFileName(const QString& fileName) { m_normFileName = fileName; }
    bool isNormModified() const { return m_normModified; }
    void setNormModified(bool modified) { m_normModified = modified; }
    // Set once, after a successful generation.
    bool isReady() const { return m_ready; }
    // Whether the generation took an evaluation begun while the choice was made.
    bool wasEvaluatedAhead() const { return m_evaluatedAhead; }
    void setReady() { m_ready = true; }
    // The cancel flag of a generation run: set while it runs, cleared by progressStop(); the
    // evaluation on the worker thread reads it before each step.
    std::atomic_bool* runningFlag() { return &m_running; }
    bool isRunning() const { return m_running.load(); }

    // Evaluates the recording on the norm-report thread while the GUI thread shows progress and
    // accepts the user's cancel (no progress for an evaluation that ends within kQuietWaitMs),
    // then hands the data set to the report presenter and shows the description page; the
    // report's HTML is built when it is first asked for. Status_IOError (nothing done, no busy
    // signal) without a source, a norm or a complete time range; Status_Terminated when the user
    // cancelled; the evaluation's status when it failed (the presenter keeps its previous data
    // set); Status_Ok when the report is ready. GUI thread; called once, before the window is
    // shown.
    Status generate(GenerationInputs inputs);
    // The run of a choice over an opened recording (startEvaluation), then as above. ahead: the
    // evaluation of this very choice started earlier (NormReportAhead::take), which the run
    // waits for instead of evaluating again; null to evaluate here.
    Status generate(const NormReportChoice& choice, const Reports::ReportAdditionalData& headerData,
                    std::unique_ptr<Reports::NormReportEvaluation> ahead = nullptr);
    // The evaluation of a choice over an opened recording, started on its worker: gathers the
    // inputs from the archive (its tables through a sorting cache of its own, as evaluations of
    // several choices may run side by side and a cache serves one thread; its events), the first
    // measurement point of the opened recording's settings, the recording's analyzer model and
    // the report options of the standard choice. The time shift is that of the analysis
    // selection. Null without an archive or with a time range whose start or end is unset. GUI
    // thread (the pictures a norm asks for are drawn here, before the start).
    static std::unique_ptr<Reports::NormReportEvaluation>
    startEvaluation(const NormReportChoice& choice);
    // The same over gathered inputs (their norm and availability are copied); null without a
    // source, a norm or a complete time range.
    static std::unique_ptr<Reports::NormReportEvaluation> startEvaluation(GenerationInputs inputs);
    // The evaluation options of the standard choice's controls, each passed on in the
    // evaluation's order: the data exclusion (flagging mode), the harmonic orders, the line
    // voltages, the rapid voltage changes, tan phi and Isc; then the synchronous connection
    // (frequency synchronisation), "Only 95% time for Un" (the reduced voltage criterion), "Show
    // MIN/MAX" and the events; the NEC 220.87 ratings; HVDC (the raised THD
    // limits of IEEE 519). From the recording: the power extremes follow whether the loader can
    // evaluate it (ReportsDataLoader::canEvaluateRecording); a mains with a neutral conductor
    // takes the phase nominal voltage, otherwise the phase-to-phase one; an analyzer whose
    // firmware is sufficient (isAnalyzerFirmwareSufficient) gives tan phi from 15-minute powers.
    static Reports::ReportsAdapter::Options
    choiceOptions(int excludeData, int harmonicsCount, bool lineVoltages, bool rapidVoltageChanges,
                  bool tangentPhi, double shortCircuitCurrent, bool synchronousConnection,
                  bool onlyPercentile95, bool minMax, bool events, double circuitBreakerRating,
                  double deviceNominalCurrent, bool recordingEvaluable, bool neutralConductor,
                  bool firmwareSufficient, bool hvdc);
    // Whether the recording analyzer's firmware gives the extended norm report: a model of
    // analyzer type 2, 3 or 4, a norm with extended unbalance or extended harmonics, and the
    // analyzer's firmware ("FW" and its short version) not below the model's live-mode minimum
    // ("FW1.18" for the R26 family, "0.00" for the others), compared as numbers.
    static bool isAnalyzerFirmwareSufficient(const Vtl15IeaArchiver& archive);
    // The same for the named model, its type and minimum taken from the model catalogue.
    static bool isAnalyzerFirmwareSufficient(const QString& moduleName, bool unbalanceExtended,
                                             bool harmonicsExtended, const QString& version);
    // The same decision over what the archive gives: the model's analyzer type, the norm's
    // extended unbalance and extended harmonics, the analyzer's short firmware version and the
    // model's minimum ("FW1.18" for the R26 family).
    static bool isAnalyzerFirmwareSufficient(int analyzerType, bool unbalanceExtended,
                                             bool harmonicsExtended, const QString& version,
                                             const QString& minimumFirmware);
    // What the recording analyzer's firmware lets its norm report show, each firmware compared as
    // a number with a minimum of the recording model's specification: the events evaluated as
    // polyphase events when the analyzer identity's short version reaches the minimum for the
    // norm report tables, and the active-power rows of the power information when the settings'
    // firmware reaches the minimum for the measure set. A model the catalogue does not know, or a
    // version that is not one, allows neither.
    struct FirmwareFlags
    {
        bool polyphaseEvents = false;
        bool activePowerRows = false;
    };
    static FirmwareFlags firmwareFlags(const QString& moduleName, const QString& identityVersion,
                                       const QString& settingsFirmware);
    // The generator data of a recording from its first measurement point: the point name, mains
    // type, nominal frequency and voltage codes, the voltage transducer, the effective nominal
    // frequency and the mains signalling frequencies, with the averaging codes and the capability
    // flag of the recording's analyzer model. The firmware flag is set when the settings' firmware
    // version is not below the model's minimum version, compared as numbers (an unreadable or
    // missing version never passes; no minimum always does).
    static Reports::ReportsGeneratorData
    generatorData(const Vtl15CpsMeasurementPoint& point, const QList<quint8>& availableAveraging,
                  bool modelFlag, const QString& firmwareVersion, const QString& minimumFirmware);
    // What the recording's first measurement point holds and its norm requires, frozen for the
    // evaluation (the sample counts, the characteristics, the control signals and interharmonics
    // provided): its general section and norm flags, its aggregation choices, the measure types of
    // the recording model's specifications (supportedMeasureTypes; empty: those of the model the
    // general section names), and the recording model's minimum firmware for the 15-minute
    // powers (compared as numbers).
    static Reports::ReportsMeasureAvailability::Fields
    measureAvailability(const Vtl15CpsMeasurementPoint& point,
                        const QSet<quint8>& supportedMeasureTypes,
                        const QString& minimumFifteenMinutePowerFirmware);
    // The analyzer model whose answers a report of the recording takes (its measure types, and
    // with them the control signals and interharmonics the recording provides, its averaging
    // codes, whether its recordings carry flag validity): the model the recording's general
    // settings name, the program's default model only when they name no installed one. Null
    // without installed models.
    static const Vtl15ImgModuleDescription* recordingModel(const Vtl15CpsGeneral& general);
    // The run of a started evaluation: progress, cancelling, the wait for its worker and, on
    // success, the hand-over and the report.
    Status runEvaluation(std::unique_ptr<Reports::NormReportEvaluation> evaluation,
                         const Reports::ReportAdditionalData& headerData,
                         bool gostComponentsVisible);

    // The pictures the norm asks for: the NEC 220.87 time plot over the recording's current
    // channels, and for a micro-installation report the Q(U) and cos(φ)(P) charts of the phases
    // and of the total that its settings enable (cos(φ)(P) only on a three-phase installation).
    static ReportImages reportImages(const Norm& norm, const ReportsDataLoader& loader,
                                     const Reports::ReportsGeneratorData& generatorData,
                                     double circuitBreakerRating,
                                     const Reports::ReportsMicroinstallationSettings& settings);
    // The NEC 220.87 time plot of the recording (its settings' configuration), 750 × 720, on
    // white.
    static QByteArray timePlotImage(const ReportsDataLoader& loader, double circuitBreakerRating);
    static QByteArray
    timePlotImage(const OqtCommunication::IOqtRecordingConfigurationData& configuration,
                  const ReportsDataLoader& loader, double circuitBreakerRating);
    // The measure channels of a chart: L1, L2, L3 as the settings enable them, or the total.
    static QVector<quint8> chartPhases(const Reports::ReportsMicroinstallationSettings& settings,
                                       bool total);
    static ChartData quChartData(const Reports::ReportsMicroinstallationSettings& settings,
                                 const ReportsDataLoader& loader, double referenceVoltage,
                                 bool total);
    static ChartData cosPhiChartData(const Reports::ReportsMicroinstallationSettings& settings,
                                     const ReportsDataLoader& loader, double ratedPower,
                                     bool total);
    // One series per pair: the y values over |x / divisor| (a third of that for the per-phase
    // cos(φ)(P) charts) of the 10-minute rows whose active power passes the settings'
    // insensitivity threshold, named by the prefix and the phase.
    static ChartData chartSeries(const QVector<ValueTypePair>& pairs,
                                 const ReportsDataLoader& loader,
                                 const Reports::ReportsMicroinstallationSettings& settings,
                                 double divisor, const QString& prefix, ChartKind kind, bool total);
    // The charts drawn at 972 × 700.
    static QByteArray quChartImage(const ChartData& data, double reactivePowerLimit,
                                   bool singlePhase, bool total);
    static QByteArray cosPhiChartImage(const ChartData& data, bool total);

    Vtl15CdrForm* descriptionForm() const { return m_description; }
    // The report's HTML; built first when a generation left it to be built.
    QString html() const;
    int currentPage() const;

    // Builds the report from the window's data set (the presenter's current one before a
    // generation gave it one) and the form's header data, shows it on the preview page and
    // writes the value dump when a scripted norm-report run asked for it.
    void buildReportHtml();
    // Copies the form's header data into the presenter's report data.
    void storeHeaderData();
    void updateActions();
    // Lays the report out on the printer (992.4 units of printable width) and prints it.
    void printReport(QPrinter& printer) const;
    // The paper size scaled so that the printable width (paper less the left and right margins,
    // in device pixels) is 992.4 units; empty when the margins leave no printable width.
    static QSizeF printLayoutSize(const QPrinter& printer);
    // Writes the report to the file by its suffix ("pdf" at 120 dpi, "html" as UTF-8); any other
    // suffix, "PDF" and "HTML" among them, writes nothing. False when nothing was written.
    bool saveReport(const QString& path) const;

    // The value dump of a scripted run: requested by the options "rpnn", "rpni" or "rpna"; the
    // file is the output path with its last seven characters replaced by the result file name.
    static bool isValueDumpRequested();
    static bool isValueDumpRequested(const CommandLineOptions& options);
    static QString valueDumpPath(const CommandLineOptions& options);
    // Writes the dump when the application's command line asks for it.
    static void writeValueDump(const Reports::ReportsNorm& builder);
    // False when nothing was requested or the file could not be written.
    static bool writeValueDump(const Reports::ReportsNorm& builder,
                               const CommandLineOptions& options);
    static QString reportValueDump(const Reports::ReportsNorm& builder);

public slots:
    void slotPreview();
    void slotDescription();
    void slotSave();
    void slotPrint();
    void progressStop();

private:
    void buildForm();
    void retranslateForm();
    bool savePdf(const QString& path) const;
    // Builds the HTML from the window's data set into m_html and the preview, and writes the
    // value dump; the report stays empty when a block finds a record missing.
    void makeReportHtml() const;
    // The HTML, built first when a generation left it to be built.
    const QString& reportHtml() const;

    // The data set of this window's generation, shared with the presenter's report data until a
    // later generation replaces it there; null before a generation.
    std::shared_ptr<Reports::ReportsDataSet> m_dataSet;
    mutable QString m_html;
    // A generation gave the report data whose HTML was not built yet.
    mutable bool m_htmlPending = false;
    bool m_ready = false;
    bool m_evaluatedAhead = false;
    std::atomic_bool m_running{false};
    // The evaluation a run waits for, while it runs.
    Reports::NormReportEvaluation* m_evaluation = nullptr;
    QString m_normFileName;
    bool m_normModified = false;

    ReportToolBar m_bar;
    QStackedWidget* m_stackedWidget = nullptr;
    QTextBrowser* m_webView = nullptr;
    Vtl15CdrForm* m_description = nullptr;
};

} // namespace Vtl15
