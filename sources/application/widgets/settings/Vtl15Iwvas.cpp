/*
 * Queues a page's operations as admiral tasks for the present unit and gives the page back only
 * the completions of its own tasks. queueOperation puts a task in m_ownTasks, and
 * slotTaskCompleted takes it out again before it calls the virtual onTaskCompleted. Connection
 * changes pass unfiltered to onConnectionChanged. The static checks read the application's
 * singletons, and the pages share one installed wizard.
 */
#include "Vtl15Iwvas.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15IagTaskCommander.h"

namespace Vtl15 {

namespace {

// A function-local static exists from its first use, whatever the order of static initialisation,
// and one assignment through the reference serves all pages.
Vtl15Iwvas::ConnectionWizard& installedWizard()
{
    static Vtl15Iwvas::ConnectionWizard wizard;
    return wizard;
}

} // namespace

Vtl15Iwvas::Vtl15Iwvas(QWidget* parent)
    : Vtl15Iwv(parent)
{
    Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
    connect(admiral, SIGNAL(signalTaskCompleted(Vtl15::Vtl15CmgTask)), this,
            SLOT(slotTaskCompleted(Vtl15::Vtl15CmgTask)));
    // The commanders are installed at start-up; a page built before that hears no connection
    // changes (only tests build pages so early).
    if (QObject* commander = admiral->transferCommander())
        connect(commander, SIGNAL(signalConnectionChanged(bool)), this,
                SLOT(slotConnectionChanged(bool)));
}

void Vtl15Iwvas::onTaskCompleted(const Vtl15CmgTask&) { }

void Vtl15Iwvas::onConnectionChanged(bool) { }

bool Vtl15Iwvas::isConnected()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit().isValid();
}

bool Vtl15Iwvas::isRecording()
{
    if (!isConnected())
        return false;
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().recordingState()
        == Vtl15CplStatusData::AnalyzerState_InProgress;
}

bool Vtl15Iwvas::ensureConnected()
{
    if (isConnected())
        return true;
    if (installedWizard())
        installedWizard()();
    // Asked again because the wizard returns nothing: it may have ended without a connection.
    return isConnected();
}

void Vtl15Iwvas::setConnectionWizard(const ConnectionWizard& wizard)
{
    installedWizard() = wizard;
}

void Vtl15Iwvas::queueOperation(const Vtl15Imo& operation)
{
    const Vtl15CmgTask task(Vtl15CagUnitsTransfer::instance()->presentUnit(), operation);
    // Remembered before queueing, so that the completion finds the task in the list however soon
    // it arrives.
    m_ownTasks.remember(task);
    // A refused task never completes: it is forgotten at once rather than kept for good.
    if (!Vtl15CagTaskAdmiral::instance()->queueTask(task))
        m_ownTasks.take(task);
}

void Vtl15Iwvas::slotTaskCompleted(Vtl15CmgTask task)
{
    // The admiral's signal reaches every page built, so tasks that this one did not queue stop
    // here.
    if (!m_ownTasks.take(task))
        return;
    onTaskCompleted(task);
}

void Vtl15Iwvas::slotConnectionChanged(bool bConnected)
{
    onConnectionChanged(bConnected);
}

} // namespace Vtl15
