#pragma once

#include "Vtl15IagTaskRecipient.h"

#include "Vtl15CmgTask.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

#include <atomic>
#include <memory>

namespace Vtl15 {

class Vtl15IagTaskCommander;

// The one entry point for analyzer work: refuses tasks that cannot run, routes every other task
// to the commander that supports its operation (transfer side first) and relays the commanders'
// completions as signalTaskCompleted. Lives in the GUI thread; queueTask may be called from any
// thread.
//
// The commanders live in a higher library than the admiral (they reach the links, and the links
// reach the admiral through the task processor), so the start-up installs them once with
// installCommanders; until then every task is refused.
class Vtl15CagTaskAdmiral : public QObject,
                            public Vtl15IagTaskRecipient,
                            public Vtl15IagSingleton<Vtl15CagTaskAdmiral>
{
    Q_OBJECT
    friend class Vtl15IagSingleton<Vtl15CagTaskAdmiral>;

public:
    // How long shutdown keeps the events turning while a commander is still busy after the
    // aborts; the commanders' own bounded stop follows.
    static constexpr int kBusyWaitMs = 10000;

    ~Vtl15CagTaskAdmiral() override;

    // Takes both commanders (owned from now on), relays their completions and lets a discarded
    // import abort the transfer work queued on its behalf. Only the first call takes effect;
    // later calls warn and return false. Call it on the admiral's thread before tasks arrive.
    bool installCommanders(std::unique_ptr<Vtl15IagTaskCommander> transferCommander,
                           std::unique_ptr<Vtl15IagTaskCommander> importCommander);
    bool hasCommanders() const { return m_transferCommander.load() != nullptr; }

    // The union of both commanders' sets.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // False with a warning for an unauthorised unit, a task without operation or an operation
    // no commander supports; otherwise the chosen commander's answer (transfer side first).
    bool queueTask(const Vtl15CmgTask& task) override;
    // The import commander's discard, then the transfer commander's.
    void discardTasks() override;
    void discardTransferTasks();
    void discardImportTasks();
    // Discards all work (which aborts what runs) and waits boundedly while a commander is busy;
    // then runs the transfer side's last task (the disconnect of a connected analyzer) and waits
    // boundedly for it; then stops the import and the transfer commander.
    void shutdown() override;

    // Null while that side has no commander.
    Vtl15IagTaskCommander* transferCommander() const { return m_transferCommander.load(); }
    Vtl15IagTaskCommander* importCommander() const { return m_importCommander.load(); }

    // Whether recorded data are being downloaded: the download controllers set it for the time
    // of a download (DownloadFlagScope); the Wi-Fi connector writes it when its connect task
    // completes. Read and written from the commander threads.
    bool isDownloadActive() const { return m_downloadActive.load(); }
    void setDownloadActive(bool active) { m_downloadActive.store(active); }

signals:
    void signalTaskCompleted(Vtl15::Vtl15CmgTask task);

protected:
    // Routes to the given commanders (not owned; either may be null) and relays their
    // completions.
    Vtl15CagTaskAdmiral(Vtl15IagTaskCommander* transferCommander,
                        Vtl15IagTaskCommander* importCommander);

private:
    Vtl15CagTaskAdmiral();

    void attachCommanders(Vtl15IagTaskCommander* transferCommander,
                          Vtl15IagTaskCommander* importCommander);
    void relay(Vtl15IagTaskCommander* commander);
    bool anyBusy() const;
    void waitWhileBusy();

    std::unique_ptr<Vtl15IagTaskCommander> m_ownedTransfer;
    std::unique_ptr<Vtl15IagTaskCommander> m_ownedImport;
    // Read from any thread by queueTask; written once, before tasks arrive.
    std::atomic<Vtl15IagTaskCommander*> m_transferCommander{nullptr};
    std::atomic<Vtl15IagTaskCommander*> m_importCommander{nullptr};
    std::atomic<bool> m_downloadActive{false};
};

} // namespace Vtl15
