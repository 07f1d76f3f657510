#include "ReportGenerator.h"

#include "RecordingPeriod.h"
#include "ScriptedRunSteps.h"
#include "ScriptedRunWidgets.h"
#include "Vtl15CagMimeDispatcher.h"
#include "Vtl15CdrStandardChoice.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgHistoryRange.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvTimelineSelector.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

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

// The aggregation choice of the measurements preview that shows the user's data.
const char* const kUserDataButton = "radioButton_aggregationData_user";

bool isTimelineShowing(const Vtl15CwsAnalysis* screen)
{
    return screen && screen->page() == Vtl15CwsAnalysis::Page_Timeline;
}

} // namespace

ReportGenerator::ReportGenerator(QCoreApplication* application, const QString& resultPath)
    : m_application(application)
    , m_resultPath(resultPath)
{
}

void ReportGenerator::writeEmptyResultFile() const
{
    if (!SemiFunctionalTestingSpace::writeEmptyResultFile(m_resultPath))
        qWarning().noquote() << "unable to write the result file" << m_resultPath;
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
        if (application)
            application->quit();
    });
    waitMs(kStepWaitMs);
}

void ReportGenerator::openAndImport()
{
    postStep([] {
        if (Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen())
            screen->setFocus();
    });
    waitMs(kStepWaitMs);
    const QStringList arguments = m_application ? m_application->arguments() : QStringList();
    postStep([arguments] {
        if (!isTimelineShowing(ScriptedRunWidgets::analysisScreen()))
            Vtl15CagMimeDispatcher::instance()->dispatchFiles(arguments);
    });
    waitMs(kStepWaitMs);
    if (!isTimelineShowing(ScriptedRunWidgets::analysisScreen()))
        return;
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
    for (int step = 0; step < kImportWaitSteps; ++step) {
        Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
        if (!isTimelineShowing(screen))
            break;
        // An import that reported invalid data waits for the user to go on with the valid data.
        if (auto* dialog = screen->findChild<Vtl15CwvImportDatabaseData*>()) {
            auto* goOn = dialog->findChild<QAbstractButton*>(QLatin1String(kImportGoOnButton));
            if (goOn && goOn->isVisible() && goOn->isEnabled())
                goOn->click();
        }
        waitMs(kStepWaitMs);
    }
    waitMs(kStepWaitMs);
}

void ReportGenerator::showMeasurements()
{
    postStep(&ScriptedRunWidgets::checkMeasurementsButton);
    waitMs(kStepWaitMs);
    postStep(&ScriptedRunWidgets::applySelectorChoice);
    waitMs(kStepWaitMs);
}

void ReportGenerator::normReport(int excludeChoice)
{
    openAndImport();
    showMeasurements();
    // Copies of this object run the dialog steps: the run itself is held in the generation.
    ReportGenerator steps(m_application, m_resultPath);
    QTimer::singleShot(kChoiceStepsDelayMs,
                       [steps, excludeChoice]() mutable { steps.finishNormChoice(excludeChoice); });
    waitMs(kStepWaitMs);
    bool generated = false;
    postStep([&generated] {
        Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview();
        generated = preview && preview->runStandardReport();
    });
    if (!generated) {
        qWarning() << "scripted report run: the norm report was not generated";
        writeEmptyResultFile();
        waitMs(kStepWaitMs);
        closeApplication();
        return;
    }
    waitMs(kStepWaitMs);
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
        qWarning() << "scripted report run: the norm report choice cannot give a report";
        writeEmptyResultFile();
        waitMs(kStepWaitMs);
        closeApplication();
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
    openAndImport();
    showMeasurements();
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
    postStep([] {
        if (Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview())
            preview->slotOpenReportUser();
    });
    waitMs(kStepWaitMs);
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
