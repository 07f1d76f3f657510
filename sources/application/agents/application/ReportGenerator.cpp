#include "ReportGenerator.h"

#include "ArchiveEntryNames.h"
#include "QuitOnSignal.h"
#include "RecordingPeriod.h"
#include "ScriptedRunSteps.h"
#include "ScriptedRunWidgets.h"
#include "Vtl15CagMimeDispatcher.h"
#include "Vtl15CamApplication.h"
#include "Vtl15Cdg.h"
#include "Vtl15CdrStandardChoice.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgHistoryRange.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwvAnalysis.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvTimelineSelector.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <iterator>
#include <memory>

namespace Vtl15 {
namespace SemiFunctionalTestingSpace {

namespace {

constexpr int kStepWaitMs = 1000;
// Delay from the start of a norm report run's generation to its steps on the choice dialog.
constexpr int kChoiceStepsDelayMs = 10000;
// The longest wait for the import of the opened file, in steps of kStepWaitMs.
constexpr int kImportWaitSteps = 3600;
// The entry of the history range's automatic time span that the norm user report chooses.
constexpr int kAutoTimeSpanEntry = 2;

// The "Exclude data" buttons of the choice dialog by the run's choice.
const char* const kExcludeButtons[] = {"radioButton_exclude_0", "radioButton_exclude_1",
                                       "radioButton_exclude_2"};

// The two text fields of the choice dialog that the norm report runs fill, in their order.
struct DialogEntry
{
    const char* objectName;
    const char* text;
};
const DialogEntry kDialogEntries[] = {{"inverter_pn_text", "25"}, {"insensitivity_text", "30"}};

// The import dialog's button that goes on with the valid data after invalid data were reported.
const char* const kImportGoOnButton = "toolButton_ok";

// The import dialog's text of the invalid data it found.
const char* const kImportMessageLabel = "label_badData";

// The aggregation choice of the measurements preview that shows the user's data.
const char* const kUserDataButton = "radioButton_aggregationData_user";

// The A1 sets of a recording's records: the user's, the norm's and the fast stream's.
constexpr int kAggregateSets[] = {0, 1, 2, 3, 4};

// Whether the archive holds aggregated rows of any of its records: the recorded periods of one
// of its A1 sets name one at least.
bool holdsAggregatedRows(const Vtl15IeaArchiver& archive)
{
    return std::any_of(std::begin(kAggregateSets), std::end(kAggregateSets), [&](int set) {
        quint64 size = 0;
        return archive.entrySize(a1PeriodsEntryName(set), size) == Status_Ok && size > 0;
    });
}

bool isTimelineShowing(const Vtl15CwsAnalysis* screen)
{
    return screen && screen->page() == Vtl15CwsAnalysis::Page_Timeline;
}

// Set by the first failed run of the process; the exit status and the reason follow it.
bool& runFailed()
{
    static bool failed = false;
    return failed;
}

// While a report run is under way, a message of the program (the general message dialog) that
// opens modally fails the run with the message's text: no one is there to answer it, and the run
// would otherwise wait for ever inside it. A quit signal fails the run too: it ends at its next
// step instead of working on beneath the ended loop. The run's own waits go on beneath the
// message, so the watch looks once per step.
class MessageWatch
{
public:
    explicit MessageWatch(const ReportGenerator& run)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [&run] {
            if (ReportGenerator::hasFailed())
                return;
            // Told to quit, the run ends at its next step; what it leaves is no report.
            if (QuitOnSignal::isSignalled()) {
                run.failRun(QStringLiteral("the program was told to quit"));
                return;
            }
            auto* message = qobject_cast<Vtl15Cdg*>(QApplication::activeModalWidget());
            if (!message || ReportGenerator::hasFailed())
                return;
            // The message's icon reads as an object replacement character.
            const QString text = QTextDocumentFragment::fromHtml(message->html())
                                     .toPlainText()
                                     .remove(QChar::ObjectReplacementCharacter)
                                     .simplified();
            run.failRun(QStringLiteral("the program showed the message: ") + text);
        });
        m_timer.start(kStepWaitMs);
    }

private:
    QTimer m_timer;
};

} // namespace

ReportGenerator::ReportGenerator(QCoreApplication* application, const QString& resultPath)
    : m_application(application)
    , m_resultPath(resultPath)
{
}

bool ReportGenerator::hasFailed()
{
    return runFailed();
}

void ReportGenerator::failRun(const QString& reason) const
{
    qWarning().noquote() << "scripted report run failed:" << reason;
    if (runFailed())
        return;
    runFailed() = true;
    if (!writeResultFile(m_resultPath,
                         QStringLiteral("Scripted report run failed: ") + reason
                             + QLatin1Char('\n')))
        qWarning().noquote() << "unable to write the result file" << m_resultPath;
    // Ends a message or dialog the run is waiting beneath; the run's own steps then find the run
    // failed and close the program.
    if (m_application)
        Vtl15CamApplication::exitProgram(kScriptedRunFailedExitStatus);
}

void ReportGenerator::checkResult() const
{
    if (!hasFailed() && !QFileInfo::exists(m_resultPath))
        failRun(QStringLiteral("the report window wrote no result"));
}

void ReportGenerator::closeApplication()
{
    QCoreApplication::processEvents();
    auto pending = std::make_shared<bool>(true);
    QTimer::singleShot(0, [pending] { *pending = false; });
    while (*pending)
        waitMs(kStepWaitMs);
    QCoreApplication* application = m_application;
    postStep([application] {
        // Another run of this process may have failed meanwhile: its status stays.
        if (application)
            Vtl15CamApplication::exitProgram(hasFailed() ? kScriptedRunFailedExitStatus : 0);
    });
    waitMs(kStepWaitMs);
}

bool ReportGenerator::openAndImport()
{
    // A result left by an earlier run must not pass for this run's.
    if (QFileInfo::exists(m_resultPath) && !QFile::remove(m_resultPath))
        qWarning().noquote() << "unable to remove the earlier result file" << m_resultPath;
    postStep([] {
        if (Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen())
            screen->setFocus();
    });
    waitMs(kStepWaitMs);
    const QStringList arguments = m_application ? m_application->arguments() : QStringList();
    // The start-up opens the file named on the command line; opening it again would ask whether
    // to give up the analysis it shows.
    postStep([arguments] {
        Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
        if (screen && !screen->isLoaded())
            Vtl15CagMimeDispatcher::instance()->dispatchFiles(arguments);
    });
    waitMs(kStepWaitMs);
    if (hasFailed())
        return false;
    Vtl15CwsAnalysis* opened = ScriptedRunWidgets::analysisScreen();
    if (!opened || !opened->isLoaded()) {
        failRun(QStringLiteral("the file named on the command line was not opened"));
        return false;
    }
    if (!isTimelineShowing(opened))
        return true;
    postStep([] {
        Vtl15CwvTimelineSelector* selector =
            ScriptedRunWidgets::analysisScreen()->timelineSelector();
        if (!selector || !selector->projection())
            return;
        const RecordingPeriods periods = selector->projection()->linePeriods(0);
        if (!periods.isEmpty() && periods.last().end() < periods.last().begin())
            qWarning() << " rFrom:" << periods.last().begin() << ">"
                       << " rTo:" << periods.last().end();
        selector->projection()->selectLine(0);
    });
    waitMs(kStepWaitMs);
    postStep([] {
        if (Vtl15CwvTimelineSelector* selector =
                ScriptedRunWidgets::analysisScreen()->timelineSelector())
            selector->slotAccepted();
    });
    for (int step = 0; step < kImportWaitSteps && !hasFailed(); ++step) {
        Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
        if (!isTimelineShowing(screen))
            break;
        // An import that reported invalid data waits for the user to go on with the valid data.
        if (auto* dialog = screen->findChild<Vtl15CwvImportDatabaseData*>()) {
            auto* goOn = dialog->findChild<QAbstractButton*>(QLatin1String(kImportGoOnButton));
            if (goOn && goOn->isVisible() && goOn->isEnabled()) {
                if (auto* said = dialog->findChild<QLabel*>(QLatin1String(kImportMessageLabel)))
                    m_invalidData = said->text();
                goOn->click();
            }
        }
        waitMs(kStepWaitMs);
    }
    if (hasFailed())
        return false;
    if (isTimelineShowing(ScriptedRunWidgets::analysisScreen())) {
        failRun(QStringLiteral("the import of the recording did not end"));
        return false;
    }
    waitMs(kStepWaitMs);
    return true;
}

void ReportGenerator::showMeasurements()
{
    postStep(&ScriptedRunWidgets::checkMeasurementsButton);
    waitMs(kStepWaitMs);
    postStep(&ScriptedRunWidgets::applySelectorChoice);
    waitMs(kStepWaitMs);
}

bool ReportGenerator::checkValuesShown() const
{
    if (m_invalidData.isEmpty() || hasFailed())
        return !hasFailed();
    const Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
    if (table && table->model() && table->model()->rowCount() > 0)
        return true;
    // The dialog's first lines name what was found; its last one asks the user to go on.
    QStringList said = m_invalidData.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (said.size() > 1)
        said.removeLast();
    failRun(QStringLiteral("the recording's values could not be read: ")
            + said.join(QLatin1Char(' ')));
    return false;
}

bool ReportGenerator::checkRowsShown() const
{
    if (hasFailed())
        return false;
    const Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
    if (table && table->model() && table->model()->rowCount() > 0)
        return true;
    const Vtl15CwvAnalysis* window = ScriptedRunWidgets::analysisWindow();
    const Vtl15CmaAnalysisContex* context = window ? window->analysisContext().data() : nullptr;
    if (!context || !context->archiver() || !holdsAggregatedRows(*context->archiver()))
        return true;
    failRun(QStringLiteral("the report holds no rows, while the recording holds aggregated data"));
    return false;
}

void ReportGenerator::normReport(int excludeChoice)
{
    const MessageWatch watch(*this);
    if (!openAndImport()) {
        closeApplication();
        return;
    }
    showMeasurements();
    if (!checkValuesShown()) {
        closeApplication();
        return;
    }
    // Copies of this object run the dialog steps: the run itself is held in the generation.
    ReportGenerator steps(m_application, m_resultPath);
    QTimer::singleShot(kChoiceStepsDelayMs, [steps, excludeChoice]() mutable {
        if (!hasFailed())
            steps.finishNormChoice(excludeChoice);
    });
    waitMs(kStepWaitMs);
    bool generated = false;
    postStep([&generated] {
        Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview();
        generated = preview && preview->runStandardReport();
    });
    if (!generated)
        failRun(QStringLiteral("the norm report was not generated"));
    waitMs(kStepWaitMs);
    checkResult();
    closeApplication();
}

void ReportGenerator::finishNormChoice(int excludeChoice)
{
    const auto activeWindow = [] {
        QWidget* modal = QApplication::activeModalWidget();
        return modal ? modal : QApplication::activeWindow();
    };
    postStep([activeWindow, excludeChoice] {
        QWidget* window = activeWindow();
        if (!window)
            return;
        if (auto* button = window->findChild<QAbstractButton*>(kExcludeButtons[excludeChoice]))
            button->click();
    });
    waitMs(kStepWaitMs);
    for (const DialogEntry& entry : kDialogEntries) {
        const DialogEntry* row = &entry;
        postStep([activeWindow, row] {
            QWidget* window = activeWindow();
            if (auto* field = window ? window->findChild<QLineEdit*>(QLatin1String(row->objectName))
                                     : nullptr)
                field->setText(QLatin1String(row->text));
        });
        waitMs(kStepWaitMs);
    }
    auto* dialog = qobject_cast<Vtl15CdrStandardChoice*>(activeWindow());
    if (!dialog || !dialog->isMicroinstallationChoiceValid()) {
        // Ends the dialog too; the run goes on from there to its end.
        failRun(QStringLiteral("the norm report choice cannot give a report"));
        return;
    }
    waitMs(kStepWaitMs);
    postStep([dialog = QPointer<Vtl15CdrStandardChoice>(dialog)] {
        if (dialog && dialog->acceptButton())
            dialog->acceptButton()->click();
    });
    waitMs(kStepWaitMs);
}

void ReportGenerator::userReport(bool userData)
{
    const MessageWatch watch(*this);
    if (!openAndImport()) {
        closeApplication();
        return;
    }
    showMeasurements();
    if (!checkValuesShown()) {
        closeApplication();
        return;
    }
    if (userData) {
        postStep([] {
            if (QAbstractButton* button = ScriptedRunWidgets::previewButton(kUserDataButton))
                button->click();
        });
        waitMs(kStepWaitMs);
    } else {
        postStep([] {
            Vtl15CwgHistoryRange* range = ScriptedRunWidgets::historyRange();
            if (range && range->form().comboBox && range->form().comboBox->count() > 2)
                range->slotAutoTimeSpanChanged(kAutoTimeSpanEntry);
        });
        waitMs(kStepWaitMs);
    }
    postStep([] {
        if (Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview())
            preview->slotRowsChanged();
    });
    waitMs(kStepWaitMs);
    // The report covers the whole table, as the table's "Select all" chooses it.
    postStep([] {
        if (Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable())
            table->selectAll();
    });
    waitMs(kStepWaitMs);
    if (!checkRowsShown()) {
        closeApplication();
        return;
    }
    postStep([] {
        if (Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview())
            preview->slotOpenReportUser();
    });
    waitMs(kStepWaitMs);
    checkResult();
    closeApplication();
}

void ReportGenerator::createDefaultNormNoneDataExcludedReportAndCloseApplication()
{
    normReport(0);
}

void ReportGenerator::createDefaultNormInterruptionsExcludedReportAndCloseApplication()
{
    normReport(1);
}

void ReportGenerator::createDefaultNormAllDataExcludedReportAndCloseApplication()
{
    normReport(2);
}

void ReportGenerator::createDefaultUserReportAndCloseApplication()
{
    userReport(true);
}

void ReportGenerator::createDefaultNormUserReportAndCloseApplication()
{
    userReport(false);
}

} // namespace SemiFunctionalTestingSpace
} // namespace Vtl15
