/*
 * Runs a page's reading as a chain of analyzer tasks, one in flight at a time. sendNextTask takes
 * the first waiting task, and sendTask remembers it in m_task, connects to the admiral's
 * completion signal and queues it. The completion reaches the page's slotTaskCompleted, from where
 * handleCompletion picks out the page's own task and decides whether the chain goes on, finishes
 * or ends in a failure. m_task and m_tasks are touched only under m_mutex, and the lock is
 * released before a task is queued or a message is shown.
 */
#include "Vtl15IwvDataRetrieval.h"

#include "BackgroundPictures.h"
#include "NormFilesMessage.h"
#include "ViewsLogging.h"
#include "Vtl15CagPresenterImport.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdaImportProgress.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CmoiLogRecover.h"
#include "Vtl15CmoiPointSize.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cpi.h"
#include "Vtl15Cpl.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15Imo.h"
#include "Vtl15IwvAnalysisWindows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QMetaType>
#include <QtCore/QMutexLocker>
#include <QtCore/QTimer>

#include <utility>

namespace Vtl15 {

namespace {

// The yes of the catalogue's questions.
constexpr int kAnswerYes = 1;
// Norm-settings message mode of a download (mode 0 is the start of a recording).
constexpr quint8 kNormMessageDownload = 1;
// The progress runs from 0 to 100, so updateImportProgress can pass the percentage on unscaled.
constexpr uint kProgressMaximum = 100;

// One lookup shared by all pages, built on first use. An empty function means that capabilitiesOf
// asks the transfer commander.
Vtl15IwvDataRetrieval::CapabilitiesLookup& capabilitiesLookup()
{
    static Vtl15IwvDataRetrieval::CapabilitiesLookup lookup;
    return lookup;
}

bool isDownload(Vtl15Imo::Operation type)
{
    return type == Vtl15Imo::Operation_PointDownload || type == Vtl15Imo::Operation_ScreenDownload;
}

} // namespace

Vtl15IwvDataRetrieval::Vtl15IwvDataRetrieval(QWidget* parent)
    : Vtl15Iwv(parent)
{
    // Queued connections and signal spies carry the value by its registered type.
    static const int registered = qRegisterMetaType<Vtl15IwvDataRetrieval::TypeData>(
        "Vtl15::Vtl15IwvDataRetrieval::TypeData");
    Q_UNUSED(registered)
}

Vtl15IwvDataRetrieval::~Vtl15IwvDataRetrieval()
{
    // The progress objects are created without a parent, so Qt would not delete them together with
    // the page.
    releaseProgress();
    stopListingProgress();
}

void Vtl15IwvDataRetrieval::slotAllClicked() { }

void Vtl15IwvDataRetrieval::slotReadData() { }

void Vtl15IwvDataRetrieval::slotImportProcessAbort()
{
    abortImport();
}

void Vtl15IwvDataRetrieval::slotRecoveryProcessAborted()
{
    updateView();
}

void Vtl15IwvDataRetrieval::slotRecoveryProgressFinished() { }

void Vtl15IwvDataRetrieval::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    Q_UNUSED(task)
}

void Vtl15IwvDataRetrieval::slotUpdate()
{
    updateView();
}

void Vtl15IwvDataRetrieval::slotUpdateImportProgress()
{
    updateImportProgress();
}

void Vtl15IwvDataRetrieval::slotFetchPointsUsage()
{
    queuePointSizeTask();
}

void Vtl15IwvDataRetrieval::slotActionAnalyze()
{
    analyzeAgain();
}

void Vtl15IwvDataRetrieval::showEvent(QShowEvent* event)
{
    Vtl15Iwv::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void Vtl15IwvDataRetrieval::continueChain(const Vtl15CmgTask& task, TypeData made)
{
    switch (handleCompletion(task)) {
    case Completion::Foreign:
    case Completion::Handled: return;
    case Completion::Finish: break;
    case Completion::Proceed:
        // A success with tasks still waiting ends here. With two waiting tasks, the first two
        // completions each send one, and only the third finds the list empty and reaches the
        // signal below.
        if (sendNextTask())
            return;
        break;
    }
    // The page is enabled and its progress gone before a receiver of the signal acts on the data.
    resetAfterReading();
    emit signalAccepted(made);
}

int Vtl15IwvDataRetrieval::waitingTaskCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_tasks.size());
}

void Vtl15IwvDataRetrieval::setCapabilitiesLookup(CapabilitiesLookup lookup)
{
    capabilitiesLookup() = std::move(lookup);
}

const Vtl15ImtcCapabilities* Vtl15IwvDataRetrieval::capabilitiesOf(const Vtl15Imd& medium)
{
    // The lookup is tested on each call, so a replaced or reset lookup also takes effect for pages
    // already built.
    return capabilitiesLookup() ? capabilitiesLookup()(medium)
                                : Vtl15CagTaskCommanderTransfer::capabilities(medium);
}

const Vtl15ImtcCapabilities*
Vtl15IwvDataRetrieval::readingCapabilities(const Vtl15CmgAnalyzerUnit& unit)
{
    const Vtl15ImtcCapabilities* capabilities = nullptr;
    // An invalid unit is not asked for its medium. The assignment inside the second condition
    // keeps the result for the return below.
    if (!unit.isValid())
        qWarning() << "Present unit isn't authorized";
    else if (!(capabilities = capabilitiesOf(unit.medium())))
        qWarning() << "capabilites for present unit not available";
    if (!capabilities) {
        Vtl15IdgMessages::exec(Message_ImportDataFailed);
        updateView();
    }
    return capabilities;
}

// The task is not remembered in m_task and does not count as part of the chain, so it can be
// queued while a reading is in flight.
void Vtl15IwvDataRetrieval::queuePointSizeTask()
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    if (unit.isValid())
        Vtl15CagTaskAdmiral::instance()->queueTask(Vtl15CmgTask(unit, Vtl15CmoiPointSize()));
}

void Vtl15IwvDataRetrieval::closeAnalysisScreen()
{
    if (Vtl15IwvAnalysisWindows* windows = Vtl15IwvAnalysisWindows::installed())
        windows->closeAnalysisScreen();
}

void Vtl15IwvDataRetrieval::usePageBackground()
{
    // A plain widget paints the background its style sheet gives only when asked to.
    setAttribute(Qt::WA_StyledBackground);
    registerBackgroundPictures();
}

void Vtl15IwvDataRetrieval::connectSharedUpdates()
{
    // The senders are shared objects that are not owned by the page; Qt drops these connections
    // when the page is destroyed.
    connect(&Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData(),
            SIGNAL(signalConfigChanged()), this, SLOT(slotFetchPointsUsage()));
    connect(&Vtl15CagPresenterImport::instance()->importModel()->memory(),
            SIGNAL(signalDataChanged()), this, SLOT(slotUpdate()));
    // The commanders are installed at start-up; a page built before that hears no connection
    // changes (only tests build pages so early).
    if (QObject* commander = Vtl15CagTaskAdmiral::instance()->transferCommander())
        connect(commander, SIGNAL(signalConnectionChanged(bool)), this, SLOT(slotUpdate()));
    connect(&Vtl15CagPresenterImport::instance()->importModel()->progressData(),
            SIGNAL(signalDataChanged()), this, SLOT(slotUpdateImportProgress()));
}

// The task in flight is not affected; a page sets the list and then starts it with sendNextTask or
// sendTask.
void Vtl15IwvDataRetrieval::setWaitingTasks(std::list<Vtl15CmgTask> tasks)
{
    QMutexLocker lock(&m_mutex);
    m_tasks = std::move(tasks);
}

void Vtl15IwvDataRetrieval::clearTasks()
{
    QMutexLocker lock(&m_mutex);
    m_tasks.clear();
}

bool Vtl15IwvDataRetrieval::sendNextTask()
{
    Vtl15CmgTask next;
    {
        // The lock must end before sendTask, which takes the same non-recursive mutex and would
        // otherwise deadlock.
        QMutexLocker lock(&m_mutex);
        if (m_tasks.empty())
            return false;
        next = m_tasks.front();
        m_tasks.pop_front();
    }
    sendTask(next);
    return true;
}

void Vtl15IwvDataRetrieval::sendTask(const Vtl15CmgTask& task)
{
    Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
    {
        QMutexLocker lock(&m_mutex);
        // Disconnecting first keeps it at one connection. After a second connect, each completion
        // would arrive twice.
        disconnect(admiral, SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)), this,
                   SLOT(slotTaskCompleted(Vtl15::Vtl15CmgTask)));
        connect(admiral, SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)), this,
                SLOT(slotTaskCompleted(Vtl15::Vtl15CmgTask)));
        // Remembered before the task is queued, so that even a completion arriving at once is
        // recognised as the page's own.
        m_task.rememberOnly(task);
    }
    if (admiral->queueTask(task))
        return;
    // A refused task never comes back: without this the page would wait, disabled, for ever.
    disconnect(admiral, SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)), this,
               SLOT(slotTaskCompleted(Vtl15::Vtl15CmgTask)));
    {
        // The admiral holds nothing of this reading now, so both the remembered task and the rest
        // of the chain are dropped before the page is enabled.
        QMutexLocker lock(&m_mutex);
        m_task.clear();
        m_tasks.clear();
    }
    resetAfterReading();
    updateView();
    // The admiral refuses the tasks of an analyzer no longer connected: the user learns that
    // the reading did not start.
    Vtl15IdgMessages::exec(Message_ImportDataFailed);
}

void Vtl15IwvDataRetrieval::showImportProgress(bool massStorage, uint progressPriority)
{
    // A dialog that is already up keeps its mode; massStorage counts only when a new one is made.
    // The same holds for the priority of the progress below.
    if (!m_pImportDialog) {
        m_pImportDialog = new Vtl15CdaImportProgress(this);
        m_pImportDialog->setSwitchingMode(massStorage);
        connect(m_pImportDialog.data(), SIGNAL(signalAbort()), this,
                SLOT(slotImportProcessAbort()));
        m_pImportDialog->show();
    }
    if (!m_pProgress) {
        m_pProgress = new Vtl15CegProgress(Vtl15IegProgress::ProgressType_Importing,
                                           progressPriority, kProgressMaximum);
        Vtl15CegProgressManager::instance()->showCancelButton();
        // With a direct connection the abort runs inside the emit, without waiting for the page's
        // event loop.
        connect(m_pProgress, SIGNAL(signalActionCanceled()), this, SLOT(slotImportProcessAbort()),
                Qt::DirectConnection);
    }
}

void Vtl15IwvDataRetrieval::releaseProgress()
{
    if (m_pImportDialog) {
        // Deletion waits for the event loop, so a handler of the dialog that is still running can
        // finish. The pointer is cleared at once, because QPointer would stay set until then and
        // showImportProgress would reuse the dying dialog.
        m_pImportDialog->deleteLater();
        m_pImportDialog = nullptr;
    }
    delete m_pProgress;
    m_pProgress = nullptr;
}

void Vtl15IwvDataRetrieval::resetAfterReading()
{
    setEnabled(true);
    releaseProgress();
}

void Vtl15IwvDataRetrieval::startListingProgress()
{
    // A busy indicator: no maximum.
    if (!m_pListingProgress)
        m_pListingProgress =
            new Vtl15CegProgress(Vtl15IegProgress::ProgressType_ListingRecordings, 0, 0);
}

void Vtl15IwvDataRetrieval::stopListingProgress()
{
    delete m_pListingProgress;
    m_pListingProgress = nullptr;
}

void Vtl15IwvDataRetrieval::analyzeAgain()
{
    // The application is the context object and the lambda captures nothing, so the call still
    // runs if this page is deleted first.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (Vtl15IwvAnalysisWindows* windows = Vtl15IwvAnalysisWindows::installed())
            windows->runAnalyzeAction();
    });
}

// The page stays as it is here: its progress and enabled state are put right by handleCompletion
// when the download comes back terminated or dequeued.
void Vtl15IwvDataRetrieval::abortImport()
{
    Vtl15CagTaskAdmiral::instance()->discardImportTasks();
    clearTasks();
}

void Vtl15IwvDataRetrieval::updateImportProgress()
{
    const Vtl15CpiProgressData& progress =
        Vtl15CagPresenterImport::instance()->importModel()->progressData();
    const float percent = progress.percent();
    if (m_pImportDialog)
        m_pImportDialog->refreshReceived();
    // A negative percentage is raised to 0 before the conversion to unsigned; 42.7 is shown as 42.
    if (m_pProgress)
        m_pProgress->slotSetValue(uint(qMax(0.0f, percent)));
}

Vtl15IwvDataRetrieval::Completion Vtl15IwvDataRetrieval::handleCompletion(const Vtl15CmgTask& task)
{
    const Vtl15Imo* operation = task.operation();
    if (!operation)
        return Completion::Foreign;
    {
        QMutexLocker lock(&m_mutex);
        // For a task of another component the connection stays, and the page goes on waiting for
        // its own.
        if (!m_task.take(task))
            return Completion::Foreign;
    }
    // Only the page's own completion ends the listening; sendTask connects again for the next
    // task.
    disconnect(Vtl15CagTaskAdmiral::instance(), SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)),
               this, SLOT(slotTaskCompleted(Vtl15::Vtl15CmgTask)));

    const Status status = operation->status();
    if (status == Status_Ok)
        return Completion::Proceed;
    const Vtl15Imo::Operation type = operation->type();
    if (isDownload(type)) {
        // A reading that was stopped or taken off the queue is no error: no message appears and
        // the screen stays open for another choice.
        if (status == Status_Terminated || status == Status_Dequeued) {
            releaseProgress();
            clearTasks();
            setEnabled(true);
            updateView();
            return Completion::Handled;
        }
        if (status == Status_Analyzer_RestoreFromMSFailed) {
            // The data were read; only the analyzer's way back to its normal mode failed.
            Vtl15IdgMessages::exec(Message_RestoreCommunicationFailed);
            // The waiting tasks are dropped although the download has its data; Finish then lets
            // continueChain announce those data.
            clearTasks();
            return Completion::Finish;
        }
        releaseProgress();
        if (!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid()) {
            // The analyzer went away under the download: the main window tells the user the
            // connection is lost, and a failed import on top of that would only say it twice.
            qCDebug(lcWidgetsViews)
                << "download ended by the lost analyzer. status:" << statusToString(status);
        } else if (status == Status_Analyzer_NormFileError) {
            // The norm-file failure has its own message, which needs the unit of the task itself
            // and not the present one.
            showMissingNormFilesMessage(task.unit(), kNormMessageDownload);
        } else {
            Vtl15IdgMessages::exec(Message_ImportDataFailed);
        }
        // Nothing of the chain follows a download that failed, even when the screen stays.
        clearTasks();
        // Unlike a stopped download, a failed one takes the whole screen away, so the page is not
        // enabled again.
        closeAnalysisScreen();
        return Completion::Handled;
    }
    switch (type) {
    // The failed removal counts as done, and the next waiting task follows.
    case Vtl15Imo::Operation_PointRemove:
        // The data are safe in the archive; an analyzer that kept them loses nothing.
        return Completion::Proceed;
    case Vtl15Imo::Operation_LogImport:
        releaseProgress();
        // The question comes up only after the import progress is gone. Any answer but yes ends
        // the reading.
        if (Vtl15IdgMessages::exec(Message_RecoveryQuestion) == kAnswerYes) {
            const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
            if (unit.isValid()) {
                // The recovery goes ahead of the waiting tasks, which stay in the list. Handled
                // keeps the page from sending one of them now; when the recovery succeeds, its own
                // completion gives Proceed and the chain continues.
                sendTask(Vtl15CmgTask(unit, Vtl15CmoiLogRecover()));
                return Completion::Handled;
            }
            qWarning() << "Present unit isn't authorized";
            // Without a unit there is nothing to recover from, so the failed log import is passed
            // over and the chain goes on.
            return Completion::Proceed;
        }
        // The reading ends here: a removal left waiting would keep the page blocked as if a
        // download were still running.
        clearTasks();
        setEnabled(true);
        updateView();
        return Completion::Handled;
    case Vtl15Imo::Operation_LogRecover:
        // The page is made usable before the message is shown, and the analysis screen stays open.
        clearTasks();
        setEnabled(true);
        updateView();
        Vtl15IdgMessages::exec(Message_RecoveryFailed);
        return Completion::Handled;
    // Failures of other operations go only to the log, without a message to the user, and close
    // the screen.
    default:
        qWarning() << "Failure to processTask. Status:" << statusToString(status);
        clearTasks();
        closeAnalysisScreen();
        return Completion::Handled;
    }
}

} // namespace Vtl15
