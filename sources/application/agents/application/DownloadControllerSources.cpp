/*
 * Carries state between the GUI thread and the download controllers. In one direction a timer
 * calls refresh, which reads the presenters and stores three values in a shared block, and the
 * callbacks installed in the controllers read only that block. In the other direction a
 * controller's mass-storage signal sets the state of the import model directly. Controllers are
 * found by walking the factory's modules, and modules without a matching controller are passed
 * over.
 */
#include "DownloadControllerSources.h"

#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterImport.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15Cpi.h"
#include "Vtl15IcdRnx.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <atomic>

namespace Vtl15 {

namespace {

// The R18 to R82 download controller of a module; null for the others.
Vtl15IcdRnx* downloadController(Vtl15IcgMainModule* module)
{
    Vtl15IcgCommunicator* communicator = module ? module->communicator() : nullptr;
    // The cast does the selection: a document controller of another class gives null, and so does
    // a null one.
    return communicator ? dynamic_cast<Vtl15IcdRnx*>(communicator->documentController()) : nullptr;
}

} // namespace

// The block both threads touch. The flags are atomics and need no lock; QDateTime is not atomic,
// so the clock has a mutex, which is mutable because the const clockCopy locks it.
struct DownloadControllerSources::Copies
{
    std::atomic<bool> screensOpen{false};
    std::atomic<bool> recording{false};
    mutable QMutex clockMutex;
    QDateTime clock;

    // Returns a copy made under the lock, so the caller works with it after the mutex is released.
    // An invalid clock is replaced at each call by the current host time, which therefore keeps
    // advancing.
    QDateTime clockCopy() const
    {
        QMutexLocker lock(&clockMutex);
        return clock.isValid() ? clock : QDateTime::currentDateTimeUtc();
    }
};

// The timer is only prepared here. Until the first refresh the flags read false and the clock is
// invalid.
DownloadControllerSources::DownloadControllerSources(QObject* parent)
    : QObject(parent)
    , m_copies(std::make_shared<Copies>())
{
    m_timer.setInterval(kRefreshIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DownloadControllerSources::refresh);
}

DownloadControllerSources::~DownloadControllerSources() = default;

// The order counts: refresh runs before the callbacks are installed, so no controller reads the
// initial values, and the timer starts last. The application owns the object as its parent.
void DownloadControllerSources::installForApplication(QObject* application)
{
    auto* sources = new DownloadControllerSources(application);
    sources->refresh();
    sources->installIntoModules(*Vtl15CagModuleFactory::instance());
    Vtl15Cpi* importModel = Vtl15CagPresenterImport::instance()->importModel();
    reportMassStorageOfModules(*Vtl15CagModuleFactory::instance(), importModel->massStorage());
    // The reconnection over the drive of a switched analyzer skips the GSM read by this state.
    if (auto* transfer = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander()))
        transfer->setImportModel(importModel);
    sources->start();
}

// The values are stored one after the other, not as one snapshot, so a reader may meet a new flag
// beside the previous clock.
void DownloadControllerSources::refresh()
{
    m_copies->screensOpen.store(Vtl15CagUserInterface::instance()->isAnalyzerScreenOpen());
    m_copies->recording.store(
        Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().isRecording());
    // Read from the presenter before locking, so the mutex is held just for the assignment and a
    // controller asking for the time hardly waits.
    const QDateTime clock =
        Vtl15CagPresenterSettings::instance()->timeDateTime().analyzerUtcDateTime();
    QMutexLocker lock(&m_copies->clockMutex);
    m_copies->clock = clock;
}

void DownloadControllerSources::start()
{
    m_timer.start();
}

// The copies keep their last values; controllers go on reading them unchanged until refresh runs
// again.
void DownloadControllerSources::stop()
{
    m_timer.stop();
}

void DownloadControllerSources::installInto(Vtl15IcdRnx& controller) const
{
    // The lambdas capture this shared pointer by value and not the object itself, which keeps the
    // block alive for as long as a controller holds its callbacks.
    const std::shared_ptr<Copies> copies = m_copies;
    controller.setPollingScreensOpen([copies] { return copies->screensOpen.load(); });
    controller.setRecordingRunning([copies] { return copies->recording.load(); });
    controller.setAnalyzerClock([copies] { return copies->clockCopy(); });
}

// Counts matching controllers only: five modules of which three have one give 3.
int DownloadControllerSources::installIntoModules(const Vtl15CagModuleFactory& factory) const
{
    int installed = 0;
    for (Vtl15IcgMainModule* module : factory.modules()) {
        if (Vtl15IcdRnx* controller = downloadController(module)) {
            installInto(*controller);
            ++installed;
        }
    }
    return installed;
}

// Each call adds another connection, so calling it twice for the same pair would set the state
// twice per switch. The state is the context object, which ends the connection before the captured
// reference could dangle.
void DownloadControllerSources::reportMassStorage(Vtl15IcdRnx& controller,
                                                  Vtl15CpiMassStorage& state)
{
    connect(
        &controller, &Vtl15IcdRnx::signalMassStorageChanged, &state,
        [&state](bool active) { state.setActive(active); }, Qt::DirectConnection);
}

int DownloadControllerSources::reportMassStorageOfModules(const Vtl15CagModuleFactory& factory,
                                                          Vtl15CpiMassStorage& state)
{
    int reported = 0;
    for (Vtl15IcgMainModule* module : factory.modules()) {
        if (Vtl15IcdRnx* controller = downloadController(module)) {
            reportMassStorage(*controller, state);
            ++reported;
        }
    }
    return reported;
}

bool DownloadControllerSources::pollingScreensOpen() const
{
    return m_copies->screensOpen.load();
}

bool DownloadControllerSources::recordingRunning() const
{
    return m_copies->recording.load();
}

// Shares clockCopy with the installed callback, so both give the same answer, fallback included.
QDateTime DownloadControllerSources::analyzerClock() const
{
    return m_copies->clockCopy();
}

} // namespace Vtl15
