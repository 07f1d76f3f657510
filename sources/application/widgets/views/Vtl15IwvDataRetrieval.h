#pragma once

#include "OwnTasks.h"
#include "Vtl15Iwv.h"

#include <QtCore/QMutex>
#include <QtCore/QPointer>

#include <functional>
#include <list>

namespace Vtl15 {

class Vtl15CdaImportProgress;
class Vtl15CegProgress;
class Vtl15Imd;
class Vtl15ImtcCapabilities;

// Base of the data retrieval pages of the analysis screen: a page lets the user choose what to
// read from the connected analyzer, reads it through the task admiral and reports what it made
// ready with signalAccepted. The base keeps the reading's chain of tasks (one in flight, the rest
// waiting), the import progress and the handling of the completions that every page shares; a
// page builds its chain and decides what follows a success. GUI thread.
class Vtl15IwvDataRetrieval : public Vtl15Iwv
{
    Q_OBJECT

public:
    // What a page has made ready.
    enum TypeData {
        // The chosen measurement points were read into the raw archive at the dump path.
        TypeData_Points = 0,
        // One recording of an R57-family analyzer was read into the raw archive.
        TypeData_Registration = 1,
        // Screenshots were copied into the screenshot folder.
        TypeData_Screens = 2
    };
    Q_ENUM(TypeData)

    // The link capabilities of a descriptor (the transfer commander's by default).
    using CapabilitiesLookup = std::function<const Vtl15ImtcCapabilities*(const Vtl15Imd&)>;

    explicit Vtl15IwvDataRetrieval(QWidget* parent = nullptr);
    ~Vtl15IwvDataRetrieval() override;

    // Refreshes the page from the presentation models and the present analyzer unit.
    virtual void updateView() = 0;

    // The tasks still to be sent after the one in flight.
    int waitingTaskCount() const;
    // True while the "Listing recordings" busy indicator is up.
    bool isListing() const { return m_pListingProgress != nullptr; }

    // Replaces the capabilities lookup of every page (tests without links); null restores the
    // default.
    static void setCapabilitiesLookup(CapabilitiesLookup lookup);

signals:
    void signalAccepted(Vtl15::Vtl15IwvDataRetrieval::TypeData eTypeData);

public slots:
    // Nothing to mark, read or follow by default; a page overrides those it needs.
    virtual void slotAllClicked();
    virtual void slotReadData();
    virtual void slotTaskCompleted(Vtl15::Vtl15CmgTask task);
    virtual void slotRecoveryProgressFinished();
    // What every page does unless it overrides: the import is aborted (abortImport), an
    // aborted recovery or a change refreshes the page (updateView), the import dialog and
    // progress follow the progress data (updateImportProgress).
    virtual void slotImportProcessAbort();
    virtual void slotRecoveryProcessAborted();
    virtual void slotUpdate();
    virtual void slotUpdateImportProgress();
    // Asks the analyzer for the sizes of its points (queuePointSizeTask).
    void slotFetchPointsUsage();
    // Has the analysis screen ask again for the type of data (analyzeAgain).
    void slotActionAnalyze();

protected:
    // The page takes the keyboard focus when it is shown.
    void showEvent(QShowEvent* event) override;

    // What the shared completion handling left to the page.
    enum class Completion {
        // No operation, or another component's task: nothing was done.
        Foreign,
        // The completion was handled to the end (a failure, or a recovery was sent).
        Handled,
        // Success, or a failure that is passed over: the page goes on with its chain.
        Proceed,
        // The download ended without its way back to the normal mode but its data are there:
        // the waiting tasks were dropped and the page finishes.
        Finish
    };

    // The identity test, the disconnection from the admiral and the failure handling of the
    // downloads, the log import and the log recovery that every page shares.
    Completion handleCompletion(const Vtl15CmgTask& task);
    // A page whose chain ends in made: the shared completion handling, then the next waiting
    // task; when the chain is done (or the download's data are there without the way back)
    // the view is reset and signalAccepted(made) is emitted.
    void continueChain(const Vtl15CmgTask& task, TypeData made);

    // The capabilities of the descriptor's medium; null when there are none.
    static const Vtl15ImtcCapabilities* capabilitiesOf(const Vtl15Imd& medium);
    // The capabilities of the unit's medium when a reading can start with it. When it cannot
    // (the unit is no longer connected, or its medium has no capabilities) the reason goes to
    // the log, the user is told that nothing was read, the page is updated, and null is given:
    // the page stays usable instead of waiting, disabled, for a reading that never starts.
    const Vtl15ImtcCapabilities* readingCapabilities(const Vtl15CmgAnalyzerUnit& unit);
    // Asks the analyzer for the sizes of its points (and the lists of the recording-folder
    // models); the result reaches the page through the import model's change signals.
    static void queuePointSizeTask();
    // Has the user-interface controller close the analysis screen (deleted later).
    static void closeAnalysisScreen();

    // What a page's Designer form cannot say about the look the pages share (the grey background
    // with its picture in the form's style sheet): the page paints that background, and the
    // picture is registered. Called before the form is built.
    void usePageBackground();
    // What every page follows: the analyzer status (its point sizes are asked again), the
    // memory of the import model and the transfer commander's connection (the page is updated),
    // and the import progress.
    void connectSharedUpdates();

    // Replaces the waiting tasks.
    void setWaitingTasks(std::list<Vtl15CmgTask> tasks);
    void clearTasks();
    // Takes the first waiting task and sends it; false when none waits.
    bool sendNextTask();
    void sendTask(const Vtl15CmgTask& task);
    // The import dialog (with the mass-storage flag) and the "Importing" progress of the given
    // priority, each unless it exists.
    void showImportProgress(bool massStorage, uint progressPriority);
    void releaseProgress();
    // The view enabled again and the import progress released.
    void resetAfterReading();

    // The "Listing recordings" busy indicator, unless it is up; and its end.
    void startListingProgress();
    void stopListingProgress();
    // Lets the main window's Analyze action rebuild the analysis screen's data retrieval page
    // (which asks again for the type of data). It runs after the current event: it deletes this
    // page.
    static void analyzeAgain();

    // Drops the import commander's tasks, then the waiting ones.
    void abortImport();
    // The import dialog and progress follow the import model's progress data.
    void updateImportProgress();

private:
    QPointer<Vtl15CdaImportProgress> m_pImportDialog;
    Vtl15CegProgress* m_pProgress = nullptr;
    Vtl15CegProgress* m_pListingProgress = nullptr;
    OwnTasks m_task;
    std::list<Vtl15CmgTask> m_tasks;
    mutable QMutex m_mutex;
};

} // namespace Vtl15
