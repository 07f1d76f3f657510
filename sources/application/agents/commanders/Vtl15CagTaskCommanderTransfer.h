#pragma once

#include "Vtl15IagTaskCommander.h"

#include "ScanRefusal.h"
#include "Vtl15CctWiFiConnectorThread.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15Imd.h"
#include "Vtl15Status.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSemaphore>
#include <QtCore/QSet>

#include <atomic>

namespace Vtl15 {

class Vtl15Cpi;
class Vtl15IagFirmwareUpdater;
class Vtl15IagTaskRecipient;
class Vtl15IclUsage;
class Vtl15IctStorage;
class Vtl15IctTaskSpooler;
class Vtl15ImtcCapabilities;
class Vtl15Itg;

// The commander of all online work on the one present analyzer ("Transfer"): scans the installed
// models for analyzers, connects and disconnects the chosen one, and runs every other operation
// through the task spooler of its link, disconnecting it when an operation fails in a way the
// operation does not tolerate.
//
// Threads: the object lives in the GUI thread; its loop runs on its own thread. scan runs on the
// GUI thread (scanModule on its caller's), processing that thread's events while it waits for one
// store at a time, never longer than the scan time-out per store. A scan and a connect, reconnect
// or disconnect exclude each other: a scan gives up when the other runs, the other waits. The
// present unit is kept by the transfer units.
class Vtl15CagTaskCommanderTransfer : public Vtl15IagTaskCommander
{
    Q_OBJECT

public:
    // How long one store may scan; then its transports are asked to stop and it gets
    // kScanGraceMs more before the scan goes on without it.
    static constexpr int kStoreScanTimeoutMs = 180000;
    static constexpr int kScanGraceMs = 5000;
    // How long a full scan waits for the Wi-Fi connector's pass before it cancels it.
    static constexpr int kWiFiPassTimeoutMs = 30000;

    // Starts the thread with high priority and connects to the stores of every installed model
    // (so the models are installed first).
    explicit Vtl15CagTaskCommanderTransfer(const Vtl15ImoFactory* operations = nullptr);
    ~Vtl15CagTaskCommanderTransfer() override;

    // {connect, reconnect, disconnect}, with the present link's spooler's set while a unit is
    // connected.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    bool supportsOperation(Vtl15Imo::Operation kind) const override;
    // Ends a scan before its next model, cancels the Wi-Fi pass and asks the links of the present
    // model (of every model when none is connected) to stop their search, open or close.
    void abort() override;
    // Connect, reconnect and disconnect run alone and first.
    bool isPriorityOperation(const Vtl15Imo* operation) const override;
    // An orderly disconnect of the present unit while one is connected.
    Vtl15CmgTask shutdownTask() const override;

    // Searches every installed model for analyzers, one store after the other.
    void scan();
    // The same for the one model of that module name, on one medium; no progress objects, no
    // Wi-Fi pass.
    void scanModule(const QString& moduleName, Vtl15Imd::Medium medium);

    // The device store of the model that accepts the descriptor; null with a warning.
    static Vtl15IctStorage* storage(const Vtl15Imd& descriptor);
    // The capabilities of the link that would serve the descriptor.
    static const Vtl15ImtcCapabilities* capabilities(const Vtl15Imd& descriptor);
    // The spooler of the store's present link for the unit; null with a warning.
    static Vtl15IctTaskSpooler* taskSpooler(const Vtl15CmgAnalyzerUnit& unit);
    // One telegram through the present unit's store; Status_NotFound without one.
    static Status transmit(Vtl15Itg* telegram, bool retry);
    // The live controller of the present unit's spooler; null without one.
    static Vtl15IclUsage* presentLiveController();

    Vtl15CctWiFiConnectorThread& wifiConnectorThread() { return m_wifiConnectorThread; }
    // The firmware check after a first open; not owned; null: no check.
    // May be set while the thread runs: the next connection uses it.
    void setFirmwareUpdater(Vtl15IagFirmwareUpdater* updater) { m_firmwareUpdater.store(updater); }
    Vtl15IagFirmwareUpdater* firmwareUpdater() const { return m_firmwareUpdater.load(); }
    // The import model, whose mass-storage state keeps the GSM read away (not owned; null: off).
    void setImportModel(const Vtl15Cpi* importModel) { m_importModel = importModel; }
    // Shorter bounds for tests.
    void setScanTimeouts(int storeScanTimeoutMs, int graceMs);

    // What the last full scan found and did not offer, each once (the refusals of several models
    // of one place and reason are one; a place some model listed is refused by none). Kept until
    // a full scan no longer finds it: the scans of one model (a download waiting for its
    // analyzer) change nothing here. GUI thread.
    QList<ScanRefusal> refusals() const { return m_refusals; }

signals:
    void signalScanBegin();
    // A full scan ended: every model searched and its refusals are known.
    void signalScanEnd();
    void signalScanProgress(uint uiProgress);
    void signalAnalyzerFound(const Vtl15::Vtl15Imd analyzer);
    // A refusal a full scan found that the one before had not; also written to the log, once.
    void signalAnalyzerRefused(const Vtl15::ScanRefusal refusal);
    // refusals changed.
    void signalRefusalsChanged();
    void signalConnectionChanged(bool bConnected);
    // The present unit was disconnected by a failure: Status_NotConnected when its link was
    // lost; for a unit on a memory card, which has no link to lose, the status of the operation
    // on the card that failed.
    void signalConnectionLost(Vtl15::Status eStatus);
    void signalEstablishmentProgress(float fProgress);
    // A firmware upgrade was accepted and the analyzer reconnected. Formatting its card (which
    // erases its recordings) is advised, but only the user may decide it.
    void signalDiskFormatAdvised(Vtl15::Vtl15CmgAnalyzerUnit unit);

public slots:
    void slotScanProgress(uint uiProgress, Vtl15::Vtl15IctStorage* pStorage);
    void slotAnalyzerFound(const Vtl15::Vtl15Imd analyzer, Vtl15::Vtl15IctStorage* pSource);
    void slotAnalyzerRefused(const Vtl15::ScanRefusal refusal, Vtl15::Vtl15IctStorage* pSource);
    void slotScanModuleFinished();
    void slotEstablishmentProgress(const Vtl15::Vtl15IctStorage* pStorage, float fProgress);

protected:
    Status processTask(Vtl15CmgTask& task) override;

    Status connectUnit(const Vtl15CmgAnalyzerUnit& unit, bool retried);
    Status reconnectUnit();
    // cause: the failure that ended a lost unit's work (Status_NotConnected when none is known).
    Status disconnectUnit(bool lost, Status cause = Status_NotConnected);
    bool acquireProcessing(bool tryOnly);
    void releaseProcessing();

private:
    void scanStores(const QString& moduleName, Vtl15Imd::Medium medium, bool allModules);
    void waitForStore(Vtl15IctStorage* store);
    Status readGsmAccessData();
    void resolveRefusals();
    void storeGsmAccessData(const Vtl15Imo& operation);

    // GUI thread only.
    QMap<Vtl15IctStorage*, float> m_scanProgress;
    // What the running full scan refused and found (the found analyzers' places).
    bool m_collectingRefusals = false;
    QList<ScanRefusal> m_scanRefusals;
    QSet<QString> m_scanFoundLocations;
    QList<ScanRefusal> m_refusals;
    QSemaphore m_scanFinished{0};
    QSemaphore m_processing{1};
    std::atomic<bool> m_scanning{false};
    std::atomic<Vtl15IctStorage*> m_awaitedStore{nullptr};
    std::atomic<int> m_storeScanTimeoutMs{kStoreScanTimeoutMs};
    std::atomic<int> m_scanGraceMs{kScanGraceMs};
    std::atomic<Vtl15IagFirmwareUpdater*> m_firmwareUpdater{nullptr};
    const Vtl15Cpi* m_importModel = nullptr;
    Vtl15CctWiFiConnectorThread m_wifiConnectorThread;
};

} // namespace Vtl15
