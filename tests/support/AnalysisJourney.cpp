/*
 * Walks the program's analysis screens for a test by clicking the widgets a user would click. The
 * main window of the one Vtl15CagUserInterface instance is the state these functions share, so
 * order counts: a recording has to be read and imported before the events or the norm report can
 * be asked for, and the window makeNormReport returns is what saveReport takes. Waiting is done
 * with QTest::qWaitFor, which keeps events running, and a step that does not come ends in a
 * warning and false or null. The memory card is written as files, without widgets.
 */
#include "AnalysisJourney.h"

#include "MeasurementsPage.h"
#include "ScriptedRunWidgets.h"
#include "SimCard.h"
#include "SimR26Card.h"
#include "SimRecordingCard.h"
#include "SimServer.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdrStandardChoice.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CwgEventsPreviewPage.h"
#include "Vtl15CwgEventsPreviewToolbox.h"
#include "Vtl15CwgEventsTableView.h"
#include "Vtl15CwiReport50160.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15CwvEventsPreview.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvMeasurementsPreviewReport50160.h"
#include "Vtl15CwvTimelineSelector.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace VtlTest {

bool readPointIntoAnalysis(const QString& saved, int timeoutMs)
{
    QString notice;
    // The longer overload returns true even when records were reported invalid, so the notice text
    // has to be looked at separately here to turn it into a failure.
    const bool imported = readPointIntoAnalysis(saved, timeoutMs, &notice);
    if (!notice.isEmpty())
        qWarning().noquote() << "the import gave notice:" << notice;
    return imported && notice.isEmpty();
}

// timeoutMs bounds the download and the import each on its own, so a call can last more than twice
// as long. Unlike in importShownRecording, notice must not be null.
bool readPointIntoAnalysis(const QString& saved, int timeoutMs, QString* notice)
{
    // The answer for the file dialog is set before the first click, and files lives until the
    // function returns, so it covers the download that read->click() starts.
    FileAnswers files;
    files.choose(saved);
    Vtl15CagUserInterface::instance()
        ->mainWindow()
        ->action(QStringLiteral("actionAnalyze"))
        ->trigger();
    Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
    if (!screen
        || !QTest::qWaitFor(
            [screen] { return screen->page() == Vtl15CwsAnalysis::Page_DataRetrieval; },
            kWaitTimeoutMs)) {
        qWarning("no data retrieval page");
        return false;
    }
    auto* retrieval = qobject_cast<Vtl15CwvDataRetrieval*>(screen->dataRetrieval());
    auto* read =
        retrieval ? retrieval->findChild<QToolButton*>(QStringLiteral("readDataButton")) : nullptr;
    // A simulated analyzer hands over all its points at once: it offers Read data with the point
    // boxes off.
    if (!read
        || !QTest::qWaitFor(
            [retrieval, read] {
                // Either sign ends the wait: an enabled box means the point must still be picked,
                // an enabled button means the data can be read as it is.
                return retrieval->pointCheckBox(0)->isEnabled() || read->isEnabled();
            },
            kWaitTimeoutMs)) {
        qWarning("point 1 is not offered");
        return false;
    }
    // A click toggles the box, so one already checked is left alone; clicking it would take the
    // point out of the reading.
    if (retrieval->pointCheckBox(0)->isEnabled() && !retrieval->pointCheckBox(0)->isChecked())
        retrieval->pointCheckBox(0)->click();
    // Asked only after the box was dealt with, because the wait above may have ended on the box
    // alone, with the button still disabled.
    if (!read->isEnabled()) {
        qWarning("no Read data");
        return false;
    }
    read->click();
    if (!QTest::qWaitFor([screen] { return screen->page() == Vtl15CwsAnalysis::Page_Timeline; },
                         timeoutMs)) {
        qWarning("the recording did not reach the timeline");
        return false;
    }
    // importShownRecording only appends to the text, so what the caller's string held before is
    // dropped here.
    notice->clear();
    return importShownRecording(screen, timeoutMs, notice);
}

bool importShownRecording(Vtl15CwsAnalysis* screen, int timeoutMs, QString* notice)
{
    // A null screen becomes a null selector, so both cases end in the same warning below.
    Vtl15CwvTimelineSelector* selector = screen ? screen->timelineSelector() : nullptr;
    if (!selector
        || !QTest::qWaitFor([selector] { return bool(selector->projection()); }, kWaitTimeoutMs)) {
        qWarning("no recording on the timeline");
        return false;
    }
    selector->projection()->selectLine(0);
    selector->slotAccepted();
    const bool imported = QTest::qWaitFor(
        [&] {
            // The condition also does work: each poll looks for the notice dialog again, since it
            // may come late or not at all. notice is tested last in the chain, so the dialog is
            // answered even when the caller wants no text.
            auto* dialog = screen->findChild<Vtl15CwvImportDatabaseData*>();
            if (dialog && dialog->isVisible() && clickButton(dialog, "toolButton_ok") && notice) {
                for (QLabel* label : dialog->findChildren<QLabel*>())
                    *notice += label->text();
            }
            return screen->page() == Vtl15CwsAnalysis::Page_Analysis && screen->isLoaded();
        },
        timeoutMs);
    if (!imported)
        qWarning("the imported recording did not reach the analysis");
    return imported;
}

bool shownEvents(int* rows, int* withWaveform)
{
    QAbstractButton* events =
        ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Events"));
    if (!events) {
        qWarning("no events button");
        return false;
    }
    QTest::mouseClick(events, Qt::LeftButton);
    auto* preview =
        Vtl15CagUserInterface::instance()->mainWindow()->findChild<Vtl15CwvEventsPreview*>();
    if (!preview
        || !QTest::qWaitFor([preview] { return preview->isVisible() && preview->isReady(); },
                            kWaitTimeoutMs)) {
        qWarning("no events page");
        return false;
    }
    // A table without a model counts as zero rows, and the function still returns true: false is
    // kept for a page that did not come. Both out pointers are written without a check.
    Vtl15CwgEventsTableView* table = preview->currentPage()->tableView();
    *rows = table->model() ? table->model()->rowCount() : 0;
    *withWaveform = 0;
    for (int row = 0; row < *rows; ++row) {
        const QModelIndex index = table->model()->index(row, 1);
        // visualRect gives viewport coordinates, so the row is scrolled into view first; otherwise
        // the click on a row further down would fall outside the viewport.
        table->scrollTo(index);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
        // The action is read straight after the click, with no wait, so it must follow the
        // selection at once. Three rows of which two enable it give rows 3 and withWaveform 2.
        if (preview->toolbox()->waveformAction()->isEnabled())
            ++*withWaveform;
    }
    return true;
}

bool putRecordedCardInReader(const JourneyProgram& program, const QString& model,
                             const QString& serial, quint16 pin, const QDate& firstDay, int days)
{
    Vtl::SimR35Identity carded;
    carded.model = model;
    carded.serialNumber = serial;
    carded.pin = pin;
    const QString card = program.cardRoot();
    // The seed of the card's own files: a fixed one writes the same card on every run.
    constexpr quint32 kCardSeed = 7;
    // The card in the layout of its model, as the model's analyzer writes it: the R26 family's
    // own, and the R35 and R18 lines' with the log name and points of the model.
    const bool written = Vtl::SimServer::isR26Model(model)
        ? Vtl::SimR26Card::generate(card, carded, kCardSeed, {}, Vtl15::defaultAnalyzerKey())
        : Vtl::SimCard::generate(card, carded, kCardSeed, {}, Vtl15::defaultAnalyzerKey(),
                                 Vtl::SimCard::programLayout(model));
    // The recorded days go into the card just generated, under the same identity and key; when
    // generating fails, writeDays is not called.
    if (!written
        || !Vtl::SimRecordingCard::writeDays(card, carded, Vtl15::defaultAnalyzerKey(), firstDay,
                                             days)) {
        qWarning().noquote() << "the card of" << serial << "was not written into" << card;
        return false;
    }
    return true;
}

namespace {

// Finds report windows at any depth below the main window, whether shown or hidden, so a caller
// looking for a new one has to compare with an earlier list.
QList<Vtl15CwiReport50160*> reportWindows()
{
    return Vtl15CagUserInterface::instance()->mainWindow()->findChildren<Vtl15CwiReport50160*>();
}

} // namespace

bool normReportPreparedAtOpening(int timeoutMs)
{
    const auto prepared = [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // findChild gives the first norm page below each top-level widget; one that exists but
            // has no prepared choice yet keeps the wait going.
            const auto* norm = top->findChild<Vtl15CwvMeasurementsPreviewReport50160*>();
            if (norm && norm->preparedChoice())
                return true;
        }
        return false;
    };
    return QTest::qWaitFor(prepared, timeoutMs);
}

Vtl15CwiReport50160* makeNormReport(const MessageAnswers& messages, QString& chosenNorm,
                                    int timeoutMs,
                                    const std::function<void(Vtl15CdrStandardChoice*)>& choose)
{
    QAbstractButton* measurements =
        ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
    if (!measurements) {
        qWarning("no measurements page");
        return nullptr;
    }
    QTest::mouseClick(measurements, Qt::LeftButton);
    if (!QTest::qWaitFor([] { return ScriptedRunWidgets::measurementsPreview() != nullptr; },
                         kWaitTimeoutMs)) {
        qWarning("the measurements page did not come");
        return nullptr;
    }
    Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview();
    QAbstractButton* standard =
        ScriptedRunWidgets::previewButton(QStringLiteral("radioButton_aggregationData_standard"));
    if (!standard || !standard->isEnabled()) {
        qWarning("the analysis offers no norm data");
        return nullptr;
    }
    if (!standard->isChecked())
        QTest::mouseClick(standard, Qt::LeftButton);
    auto* reportButton = preview->findChild<QToolButton*>(QStringLiteral("toolButton_Report"));
    QAction* normReport = VtlTest::standardReportAction(*preview);
    // A null normReport is not among the button's actions, so this test also keeps the wait from
    // dereferencing it.
    if (!reportButton || !reportButton->actions().contains(normReport)
        || !QTest::qWaitFor([normReport] { return normReport->isEnabled(); }, kWaitTimeoutMs)) {
        qWarning("no report according to standard");
        return nullptr;
    }
    UserSteps user({{"the norm report choice",
                     [] {
                         auto* dialog = shownWindow<Vtl15CdrStandardChoice>();
                         return dialog && dialog->acceptButton()
                             && dialog->acceptButton()->isEnabled();
                     },
                     [&chosenNorm, &choose] {
                         auto* dialog = shownWindow<Vtl15CdrStandardChoice>();
                         // choose runs before the norm is read, so chosenNorm tells what is really
                         // accepted, and it is read before the click that closes the choice. It
                         // keeps its old value when the dialog does not come.
                         if (choose)
                             choose(dialog);
                         chosenNorm = dialog->selectedNorm().first;
                         dialog->acceptButton()->click();
                     }}},
                   timeoutMs);
    // The windows of earlier reports, which a new report may replace.
    QList<QPointer<Vtl15CwiReport50160>> earlier;
    // A QPointer turns null when its window is deleted. With plain pointers, a new report
    // allocated at the address of a deleted one would be taken for an earlier window and missed.
    for (Vtl15CwiReport50160* shown : reportWindows())
        earlier.append(shown);
    // Posted to the event loop rather than called, so that user.wait() is already running when the
    // choice dialog opens, even if the dialog blocks the trigger until it is closed.
    QTimer::singleShot(0, normReport, &QAction::trigger);
    if (!user.wait()) {
        qWarning().noquote() << "the report waited for" << user.waitedFor();
        return nullptr;
    }
    Vtl15CwiReport50160* report = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            // A message ends the wait as well, so a refused report does not use up the whole
            // timeout. The messages are logged either way, and a window found in the same poll is
            // still returned.
            for (Vtl15CwiReport50160* shown : reportWindows()) {
                if (!earlier.contains(QPointer<Vtl15CwiReport50160>(shown)))
                    report = shown;
            }
            return report != nullptr || !messages.shown().isEmpty();
        },
        timeoutMs);
    for (const MessageAnswers::Shown& shown : messages.shown())
        qWarning().noquote() << "message" << shown.id << shown.text;
    if (!report)
        qWarning("no report window");
    return report;
}

bool saveReport(Vtl15CwiReport50160* report, const QStringList& paths)
{
    QAction* save = report ? report->findChild<QAction*>(QStringLiteral("actionSave")) : nullptr;
    if (!save) {
        qWarning("the report has no Save");
        return false;
    }
    FileAnswers files;
    for (const QString& path : paths) {
        files.choose(path);
        save->trigger();
        // A new QFileInfo in each poll reads the size afresh. The path should not hold a file
        // beforehand, because one with content would satisfy the wait at once.
        if (!QTest::qWaitFor([path] { return QFileInfo(path).size() > 0; }, kWaitTimeoutMs)) {
            qWarning().noquote() << "not saved:" << path;
            return false;
        }
        QFile file(path);
        // Only a lower-case ".pdf" suffix gets the look at the first four bytes; other formats
        // pass once the file is not empty.
        if (path.endsWith(QLatin1String(".pdf"))
            && (!file.open(QIODevice::ReadOnly) || !file.read(4).startsWith("%PDF"))) {
            qWarning().noquote() << "not a PDF:" << path;
            return false;
        }
    }
    return true;
}

} // namespace VtlTest
