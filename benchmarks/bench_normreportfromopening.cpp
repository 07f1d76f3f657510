// bench-links: vtl_testjourney vtl_simulator vtl_engines_archive vtl_engines_presentation vtl_engines_events vtl_reports_evaluation vtl_norms
// bench-test-env: VTL_BENCH_DAYS=31
// The norm report's wait as the user meets it, the first time in the program: a year of 10-minute
// data of the simulator's card is opened from the main window (Open, the recording on the
// timeline imported whole) into the analysis window, whose opening starts the report's
// evaluation in the background; then at once the measurements page, "Report according to
// standard" and Accept of the choice as it comes. Times the wait from the report's trigger until
// the choice dialog is shown (choice_shown_s: what the user waits for the dialog to be made, laid
// out and shown, the first time in the program), the wait from that Accept until the
// report window's first paint (wait_at_once_from_opening_s: stamped by the paint itself), and
// the time from the analysis loaded to that Accept (opening_to_accept_s: what the user gave the
// evaluation ahead; 0 is at once). From the report's trigger to its paint the program runs in an
// event loop of its own, as under the application's: a journey's poll sleeps between its rounds
// of events, and a sleep between the report's placing and its first paint is no wait of the
// program's.
// Against the plain read, in the same run right after, of the bytes the evaluation reads: every
// byte of the time index and the rows of each stored file of the columns a norm evaluation of
// the chosen norm read over the analysis's archive (noted by its table readers, untimed), and
// of the events' data and index, read once in 1 MiB pieces, warm as the evaluation left them
// (wait_at_once_from_opening_over_one_read; the goal is 1.5). Both the wait and the read are
// taken in the same minutes of the same process, so that a loaded machine slows both.
// Then, over the same opened analysis, what the opening spends on the GUI thread to begin that
// evaluation ahead (BM_PreparationAtOpening): the whole preparation (prepare_s: the preselected
// choice, the pictures drawn before the evaluation starts and the hidden report window), the
// preselected choice worked out alone without the dialog (preselected_choice_s), and the choice
// dialog an opening built before, never shown, only to read its preselection (choice_dialog_s:
// made, read and taken down), which must give the same choice.
// With VTL_BENCH_DAYS the recording has that many days instead of 365.

#include "AnalysisJourney.h"
#include "ArchiveTableReaderSource.h"
#include "BenchNotedReads.h"
#include "BenchRecordedDays.h"
#include "MeasurementsPage.h"
#include "NormData.h"
#include "NormReportEvaluation.h"
#include "NormResources.h"
#include "NormSerializer.h"
#include "PackedRecording.h"
#include "ReportsDataLoader.h"
#include "ReportsGeneratorData.h"
#include "ScriptedRunWidgets.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdrStandardChoice.h"
#include "Vtl15CestEventsE1TableReaderFactory.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvAnalysis.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvMeasurementsPreviewReport50160.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace Vtl15;
using Vtl15::SemiFunctionalTestingSpace::ScriptedRunWidgets;
using VtlBench::Columns;
using VtlBench::NotedReads;
using VtlBench::NotingSource;

namespace {

constexpr int kJobTimeoutMs = 600000;

VtlTest::JourneyProgram* gProgram = nullptr;

// Stamps the first paint of a norm report window or of a widget in it, on the clock it is given,
// once armed.
class FirstReportPaint final : public QObject
{
public:
    explicit FirstReportPaint(const QElapsedTimer& clock)
        : m_clock(clock)
    {
        qApp->installEventFilter(this);
    }
    ~FirstReportPaint() override { qApp->removeEventFilter(this); }

    void arm() { m_armed = true; }
    // Quit once the report is painted.
    void quitOnPaint(QEventLoop* loop) { m_loop = loop; }
    bool painted() const { return m_paintedNs >= 0; }
    qint64 paintedNs() const { return m_paintedNs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_armed && !painted() && event->type() == QEvent::Paint) {
            for (QObject* object = watched; object; object = object->parent()) {
                if (qobject_cast<Vtl15CwiReport50160*>(object)) {
                    m_paintedNs = m_clock.nsecsElapsed();
                    if (m_loop)
                        m_loop->quit();
                    break;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& m_clock;
    bool m_armed = false;
    qint64 m_paintedNs = -1;
    QEventLoop* m_loop = nullptr;
};

QString recordingPath()
{
    return gProgram->home() + QStringLiteral("/year.oqtR35");
}

// The simulator's card of the recorded days, packed as a download leaves it.
bool writeRecording(int days)
{
    const QString card = gProgram->home() + QStringLiteral("/recorded-card");
    return Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, defaultAnalyzerKey())
        && Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(), defaultAnalyzerKey(),
                                            VtlBench::kFirstDay, days)
        && VtlTest::packRecording(card, recordingPath());
}

// Open from the main window, the recording on the timeline imported into the analysis; the
// analysis screen, or null.
Vtl15CwsAnalysis* openIntoAnalysis()
{
    VtlTest::FileAnswers files;
    files.choose(recordingPath());
    Vtl15CagUserInterface::instance()
        ->mainWindow()
        ->action(QStringLiteral("actionOpen"))
        ->trigger();
    Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
    if (!screen
        || !QTest::qWaitFor([screen] { return screen->page() == Vtl15CwsAnalysis::Page_Timeline; },
                            kJobTimeoutMs)
        || !VtlTest::importShownRecording(screen, kJobTimeoutMs, nullptr))
        return nullptr;
    return screen;
}

// From the analysis: its measurements page with the norm data shown, and its "Report according
// to standard"; null when the route is not offered.
QAction* standardReportOffered()
{
    QAbstractButton* measurements =
        ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
    if (!measurements)
        return nullptr;
    QTest::mouseClick(measurements, Qt::LeftButton);
    if (!QTest::qWaitFor([] { return ScriptedRunWidgets::measurementsPreview() != nullptr; },
                         kJobTimeoutMs))
        return nullptr;
    Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview();
    QAbstractButton* standard =
        ScriptedRunWidgets::previewButton(QStringLiteral("radioButton_aggregationData_standard"));
    if (!standard || !standard->isEnabled())
        return nullptr;
    if (!standard->isChecked())
        QTest::mouseClick(standard, Qt::LeftButton);
    QAction* normReport = VtlTest::standardReportAction(*preview);
    if (!normReport
        || !QTest::qWaitFor([normReport] { return normReport->isEnabled(); }, kJobTimeoutMs))
        return nullptr;
    return normReport;
}

// Stamps the first showing of the norm choice dialog, its widgets polished and laid out, on the
// clock it is given (the choice may be accepted before its first paint).
class FirstChoiceShown final : public QObject
{
public:
    explicit FirstChoiceShown(const QElapsedTimer& clock)
        : m_clock(clock)
    {
        qApp->installEventFilter(this);
    }
    ~FirstChoiceShown() override { qApp->removeEventFilter(this); }

    bool shown() const { return m_shownNs >= 0; }
    qint64 shownNs() const { return m_shownNs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!shown() && m_clock.isValid() && event->type() == QEvent::Show
            && qobject_cast<Vtl15CdrStandardChoice*>(watched))
            m_shownNs = m_clock.nsecsElapsed();
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& m_clock;
    qint64 m_shownNs = -1;
};

// Triggers the report and accepts its choice at the first look (every 20 ms, as a journey's
// user) that finds Accept enabled, in an event loop that ends with the report's first paint or
// the time-out; the norm accepted, empty when no choice was accepted.
QString acceptAtOnce(QAction* normReport, FirstReportPaint& paint,
                     const std::function<void()>& accepting, double& choiceShownSeconds)
{
    QElapsedTimer triggered;
    const FirstChoiceShown choiceShown(triggered);
    QEventLoop loop;
    paint.quitOnPaint(&loop);
    QString chosenNorm;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = VtlTest::shownWindow<Vtl15CdrStandardChoice>();
        if (!dialog || !dialog->acceptButton() || !dialog->acceptButton()->isEnabled())
            return;
        look.stop();
        chosenNorm = dialog->selectedNorm().first;
        accepting();
        dialog->acceptButton()->click();
    });
    QTimer::singleShot(kJobTimeoutMs, &loop, &QEventLoop::quit);
    look.start();
    QTimer::singleShot(0, normReport, [normReport, &triggered] {
        triggered.start();
        normReport->trigger();
    });
    loop.exec();
    paint.quitOnPaint(nullptr);
    choiceShownSeconds = choiceShown.shown() ? double(choiceShown.shownNs()) / 1e9 : -1;
    return chosenNorm;
}

Norms::NormData builtInNorm(const QString& fileName)
{
    Norms::registerNormResources();
    QFile file(Norms::builtInNormPath(fileName));
    Norms::NormData norm = Norms::NormData::empty();
    if (file.open(QIODevice::ReadOnly))
        Norms::NormSerializer(norm).read(file.readAll());
    return norm;
}

// The columns a norm evaluation of the norm reads over the archive, per averaging; empty when it
// fails.
QMap<quint8, Columns> columnsRead(const QSharedPointer<Vtl15IeaArchiver>& archive,
                                  const Vtl15CmtDateTimeRange& range, const Norms::NormData& norm)
{
    NotedReads noted;
    const Vtl15CestGeneralPresentationProvider provider(*archive);
    const Vtl15CpsGeneral& general = provider.general();
    const Reports::ArchiveTableReaderSource archiveSource(
        archive, Vtl15CmgModelCatalogue::instance(), QSharedPointer<RamSortingCache>::create());
    Reports::NormReportEvaluation::Inputs inputs;
    inputs.loader = std::make_unique<ReportsDataLoader>(
        range, std::make_unique<NotingSource>(archiveSource, noted), qQNaN(), qQNaN(),
        Vtl15CestEventsE1TableReaderFactory(*archive, {}, general.passivePowerMethod())
            .create(range));
    inputs.generatorData.set(QStringLiteral("Point 1"), general.mainsType(), 0, 1, 230, false, true,
                             0.0, 0.0, 50.0, {}, 0, 0.0, 0.0, false, true);
    inputs.norm = norm;
    inputs.options.timeRange = range;
    inputs.options.rapidVoltageChanges = true;
    inputs.options.events = true;
    inputs.options.additionalAveraging = general.additionalAveragingTime();
    Reports::NormReportEvaluation evaluation(std::move(inputs));
    evaluation.start();
    while (!evaluation.wait(1000)) { }
    return evaluation.result() == Status_Ok ? noted.columns : QMap<quint8, Columns>();
}

void BM_NormReportFromOpening(benchmark::State& state)
{
    const int days = VtlBench::recordedDays();
    if (!writeRecording(days)) {
        state.SkipWithError("the recording was not written");
        return;
    }
    VtlTest::MessageAnswers messages;
    double openSeconds = 0;
    double toAcceptSeconds = 0;
    double choiceShownSeconds = 0;
    double waitSeconds = 0;
    double readSeconds = 0;
    quint64 readBytes = 0;
    int columnCount = 0;
    for (auto _ : state) {
        QElapsedTimer opening;
        opening.start();
        Vtl15CwsAnalysis* screen = openIntoAnalysis();
        if (!screen) {
            state.SkipWithError("the recording did not open as an analysis");
            break;
        }
        openSeconds = double(opening.nsecsElapsed()) / 1e9;
        // The analysis is loaded: its evaluation has begun. The user goes on at once.
        QElapsedTimer loaded;
        loaded.start();
        QElapsedTimer accepted;
        FirstReportPaint paint(accepted);
        QAction* normReport = standardReportOffered();
        if (!normReport) {
            state.SkipWithError("no report according to standard");
            break;
        }
        const QString chosenNorm = acceptAtOnce(
            normReport, paint,
            [&] {
                toAcceptSeconds = double(loaded.nsecsElapsed()) / 1e9;
                accepted.start();
                paint.arm();
            },
            choiceShownSeconds);
        if (chosenNorm.isEmpty() || !accepted.isValid() || !paint.painted()
            || !messages.shown().isEmpty()) {
            state.SkipWithError("the norm report was not painted");
            break;
        }
        waitSeconds = double(paint.paintedNs()) / 1e9;
        state.PauseTiming();
        const QSharedPointer<Vtl15IeaArchiver> archive =
            screen->analysis()->analysisContext()->archiver();
        const QMap<quint8, Columns> columns =
            columnsRead(archive, VtlBench::recordingRange(days), builtInNorm(chosenNorm));
        columnCount = 0;
        for (const Columns& list : columns)
            columnCount += list.size();
        readSeconds = columns.isEmpty()
            ? -1
            : VtlBench::oneSequentialRead(*archive, VtlBench::entriesRead(*archive, columns),
                                          readBytes);
        state.ResumeTiming();
        if (readSeconds <= 0) {
            state.SkipWithError("the reference read failed");
            break;
        }
    }
    state.counters["days"] = double(days);
    state.counters["opening_s"] = openSeconds;
    state.counters["opening_to_accept_s"] = toAcceptSeconds;
    state.counters["choice_shown_s"] = choiceShownSeconds;
    // The goal: a user who accepts at once waits at most 1.5 times the plain read.
    state.counters["wait_at_once_from_opening_s"] = waitSeconds;
    state.counters["one_read_s"] = readSeconds;
    state.counters["wait_at_once_from_opening_over_one_read"] =
        readSeconds > 0 ? waitSeconds / readSeconds : 0;
    state.counters["columns"] = double(columnCount);
    state.counters["read_MB"] = double(readBytes) / 1e6;
}
// Once: only the program's first report is the one the user meets first.
BENCHMARK(BM_NormReportFromOpening)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreparationAtOpening(benchmark::State& state)
{
    Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
    Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview();
    auto* reports =
        preview ? preview->findChild<Vtl15CwvMeasurementsPreviewReport50160*>() : nullptr;
    if (!screen || !screen->analysis() || !reports) {
        state.SkipWithError("no opened analysis (the first case did not run)");
        return;
    }
    const QSharedPointer<Vtl15CmaAnalysisContex> context = screen->analysis()->analysisContext();
    constexpr double kLoadCurrentBasic = 12.5;
    constexpr double kLoadCurrentAdditional = 7.25;
    qint64 prepareNs = 0;
    qint64 choiceNs = 0;
    qint64 dialogNs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        reports->prepare(context, kLoadCurrentBasic, kLoadCurrentAdditional);
        prepareNs += clock.nsecsElapsed();
        const bool prepared = reports->preparedChoice().has_value();
        state.PauseTiming();
        reports->stopPrepared();
        state.ResumeTiming();

        clock.start();
        const std::optional<NormReportChoice> preselected =
            Vtl15CwvMeasurementsPreviewReport50160::preselectedChoice(context, kLoadCurrentBasic,
                                                                      kLoadCurrentAdditional);
        choiceNs += clock.nsecsElapsed();

        clock.start();
        std::optional<NormReportChoice> shown;
        {
            const Vtl15CdrStandardChoice dialog(preview, context, kLoadCurrentBasic,
                                                kLoadCurrentAdditional, QString(), QString());
            if (dialog.isChoiceComplete())
                shown = Vtl15CwvMeasurementsPreviewReport50160::shownChoice(
                    dialog, *context, kLoadCurrentBasic, kLoadCurrentAdditional);
        }
        dialogNs += clock.nsecsElapsed();
        if (!prepared || !preselected || !shown || *preselected != *shown) {
            state.SkipWithError("the preselected choice is not the dialog's");
            break;
        }
    }
    const double runs = double(qMax<qint64>(1, state.iterations()));
    state.counters["prepare_s"] = double(prepareNs) / 1e9 / runs;
    state.counters["preselected_choice_s"] = double(choiceNs) / 1e9 / runs;
    state.counters["choice_dialog_s"] = double(dialogNs) / 1e9 / runs;
}
// After the first case, over the analysis it left open.
BENCHMARK(BM_PreparationAtOpening)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    VtlTest::prepareEnvironment();
    VtlTest::JourneyProgram program;
    // The program takes only its name; the benchmark's switches stay here.
    int programArgc = 1;
    if (!program.start(programArgc, argv))
        return 1;
    gProgram = &program;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    program.stop();
    return 0;
}
