/*
 * Drives all work on the link to the one present analyzer: scanning the modules' stores,
 * connecting, disconnecting and passing operations to the link's task spooler. Scans run on the
 * caller's thread and wait by processing events, while processTask handles queued tasks one at a
 * time; a one-permit semaphore keeps scans and connection changes apart. A successful open
 * publishes the unit in Vtl15CagUnitsTransfer, from which the lookups, the telegram path and the
 * import commander then take it. Store signals feed progress, found analyzers and refusals back,
 * and a full scan condenses the refusals at its end.
 */
#include "Vtl15CagTaskCommanderTransfer.h"

#include "CommandersLogging.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CctAddressStorage.h"
#include "Vtl15CegMacAddressFormatter.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CegProgressBouncing.h"
#include "Vtl15Cpi.h"
#include "Vtl15Cps.h"
#include "Vtl15IagFirmwareUpdater.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctStorage.h"
#include "Vtl15IctTaskSpooler.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

const char kTransferName[] = "Transfer";
const char kTimeFormat[] = "yyyy.MM.dd hh:mm:ss";
// One turn of a waiting loop: at most this long for events, then at most this long blocked on the
// thread being awaited. It bounds how late a cancel or a time-out is noticed.
constexpr int kEventSliceMs = 10;
constexpr uint kScanStartPercent = 0;
constexpr uint kScanEndPercent = 100;
constexpr uint kBouncingPriority = 10;
constexpr uint kProgressMaximum = 100;
// The settings document that holds what was read from the connected analyzer.
constexpr int kAnalyzerDocument = 1;

Vtl15CagUnitsTransfer& units()
{
    return *Vtl15CagUnitsTransfer::instance();
}

// The file transfers of the drivers sit below the transfer registry and ask for the present
// unit's capabilities through the lookup; the registry is answerable as soon as it is linked in.
[[maybe_unused]] const bool kCapabilitiesSourceInstalled = [] {
    // The lambda reads the present unit at each call, so the answer follows later connects and
    // disconnects.
    Vtl15CegMacAddressFormatter::setTransferCapabilitiesSource(
        [] { return Vtl15CagTaskCommanderTransfer::capabilities(units().presentUnit().medium()); });
    return true;
}();

Vtl15IctStorage* storeOf(Vtl15IcgMainModule* module)
{
    Vtl15IcgCommunicator* communicator = module ? module->communicator() : nullptr;
    return communicator ? communicator->storage() : nullptr;
}

QString localTime()
{
    return QDateTime::currentDateTime().toString(QLatin1String(kTimeFormat));
}

// These three types are the ones processTask runs under the processing semaphore and the queue
// treats as priority; adding a type here changes both.
bool isConnectionOperation(Vtl15Imo::Operation type)
{
    return type == Vtl15Imo::Operation_Connect || type == Vtl15Imo::Operation_Reconnect
        || type == Vtl15Imo::Operation_Disconnect;
}

// Processes the caller's events while waiting, so that queued signals reach it.
void processEventsFor(int sliceMs)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, sliceMs);
}

} // namespace

Vtl15CagTaskCommanderTransfer::Vtl15CagTaskCommanderTransfer(const Vtl15ImoFactory* operations)
    : Vtl15IagTaskCommander(QLatin1String(kTransferName), operations)
{
    // Signals with these argument types cross between the store, commander and GUI threads; a
    // queued delivery fails for a type that is not registered.
    qRegisterMetaType<Vtl15::Status>("Vtl15::Status");
    qRegisterMetaType<Vtl15::Vtl15Imd>("Vtl15::Vtl15Imd");
    qRegisterMetaType<Vtl15::ScanRefusal>("Vtl15::ScanRefusal");
    qRegisterMetaType<Vtl15::Vtl15CmgAnalyzerUnit>("Vtl15::Vtl15CmgAnalyzerUnit");
    start(QThread::HighPriority);
    // These connections are made once, for the modules present now. With the default connection
    // type a store's signal raised on another thread is queued to this object's thread, which is
    // why the scan has to process events to see it.
    for (Vtl15IcgMainModule* module : Vtl15CagModuleFactory::instance()->modules()) {
        Vtl15IctStorage* store = storeOf(module);
        if (!store)
            continue;
        connect(store, &Vtl15IctStorage::signalScanProgress, this,
                &Vtl15CagTaskCommanderTransfer::slotScanProgress);
        connect(store, &Vtl15IctStorage::signalAnalyzerFound, this,
                &Vtl15CagTaskCommanderTransfer::slotAnalyzerFound);
        connect(store, &Vtl15IctStorage::signalAnalyzerRefused, this,
                &Vtl15CagTaskCommanderTransfer::slotAnalyzerRefused);
        connect(store, &QThread::finished, this,
                &Vtl15CagTaskCommanderTransfer::slotScanModuleFinished);
    }
}

Vtl15CagTaskCommanderTransfer::~Vtl15CagTaskCommanderTransfer()
{
    stopThread();
}

void Vtl15CagTaskCommanderTransfer::setScanTimeouts(int storeScanTimeoutMs, int graceMs)
{
    // Both values are atomics. The scan limit is read when the wait for a store begins, the grace
    // only when a time-out strikes, so a change during a scan can apply to part of it.
    m_storeScanTimeoutMs.store(storeScanTimeoutMs);
    m_scanGraceMs.store(graceMs);
}

QSet<Vtl15Imo::Operation> Vtl15CagTaskCommanderTransfer::supportedOperations() const
{
    QSet<Vtl15Imo::Operation> operations{Vtl15Imo::Operation_Connect, Vtl15Imo::Operation_Reconnect,
                                         Vtl15Imo::Operation_Disconnect};
    const Vtl15CmgAnalyzerUnit present = units().presentUnit();
    if (present.isValid()) {
        if (const Vtl15IctTaskSpooler* spooler = taskSpooler(present))
            operations.unite(spooler->supportedOperations());
    }
    return operations;
}

bool Vtl15CagTaskCommanderTransfer::supportsOperation(Vtl15Imo::Operation kind) const
{
    // Answered before the present unit is looked at, so connecting stays possible with no unit,
    // and asking causes no lookup warnings.
    if (kind == Vtl15Imo::Operation_Connect || kind == Vtl15Imo::Operation_Reconnect
        || kind == Vtl15Imo::Operation_Disconnect)
        return true;
    const Vtl15CmgAnalyzerUnit present = units().presentUnit();
    if (!present.isValid())
        return false;
    const Vtl15IctTaskSpooler* spooler = taskSpooler(present);
    return spooler && spooler->supportedOperations().contains(kind);
}

bool Vtl15CagTaskCommanderTransfer::isPriorityOperation(const Vtl15Imo* operation) const
{
    return operation && isConnectionOperation(operation->type());
}

// An empty task means there is nothing to disconnect or no factory to create the operation. The
// false marks the disconnect as intended, so disconnectUnit raises no connection-lost signal for
// it.
Vtl15CmgTask Vtl15CagTaskCommanderTransfer::shutdownTask() const
{
    const Vtl15CmgAnalyzerUnit present = units().presentUnit();
    if (!present.isValid() || !operationFactory())
        return Vtl15CmgTask();
    const std::unique_ptr<Vtl15Imo> disconnect = operationFactory()->createUnitDisconnect(false);
    return disconnect ? Vtl15CmgTask(present, *disconnect) : Vtl15CmgTask();
}

Vtl15IctStorage* Vtl15CagTaskCommanderTransfer::storage(const Vtl15Imd& descriptor)
{
    // No analyzer present (never connected, or the link was lost): nothing to look for, and
    // nothing to report for every poll that still asks.
    if (!descriptor.isValid())
        return nullptr;
    Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleAcceptingAnalyzer(descriptor);
    if (!module) {
        qWarning() << "Failure to obtain module";
        return nullptr;
    }
    return storeOf(module);
}

const Vtl15ImtcCapabilities* Vtl15CagTaskCommanderTransfer::capabilities(const Vtl15Imd& descriptor)
{
    // Checked here although storage checks it too: storage returns null silently for an invalid
    // descriptor, and the warning below would then be logged for every poll without an analyzer.
    if (!descriptor.isValid())
        return nullptr;
    const Vtl15IctStorage* store = storage(descriptor);
    if (!store) {
        qWarning() << "Failure to obtain storage";
        return nullptr;
    }
    return store->capabilitiesFor(descriptor);
}

Vtl15IctTaskSpooler* Vtl15CagTaskCommanderTransfer::taskSpooler(const Vtl15CmgAnalyzerUnit& unit)
{
    if (!unit.medium().isValid())
        return nullptr;
    const Vtl15IctStorage* store = storage(unit.medium());
    if (!store) {
        qWarning() << "Failure to obtain storage";
        return nullptr;
    }
    Vtl15IctTaskSpooler* spooler = store->taskSpooler();
    if (!spooler)
        qWarning() << "Failure to obtain taskSpooler";
    return spooler;
}

// Status_NotConnected means that no unit is present; Status_NotFound means that a unit is present
// but no store serves it.
Status Vtl15CagTaskCommanderTransfer::transmit(Vtl15Itg* telegram, bool retry)
{
    const Vtl15Imd present = units().presentUnit().medium();
    if (!present.isValid())
        return Status_NotConnected;
    Vtl15IctStorage* store = storage(present);
    return store ? store->processTelegram(telegram, retry) : Status_NotFound;
}

Vtl15IclUsage* Vtl15CagTaskCommanderTransfer::presentLiveController()
{
    const Vtl15IctTaskSpooler* spooler = taskSpooler(units().presentUnit());
    return spooler ? spooler->liveController() : nullptr;
}

// The semaphore has a single permit. Scans try and give up, since blocking would freeze their
// thread; connection tasks wait on the commander's thread. Every true result must be matched by
// one releaseProcessing, and the permit is not recursive: a holder that acquires it again blocks
// itself.
bool Vtl15CagTaskCommanderTransfer::acquireProcessing(bool tryOnly)
{
    if (tryOnly)
        return m_processing.tryAcquire(1);
    m_processing.acquire(1);
    return true;
}

void Vtl15CagTaskCommanderTransfer::releaseProcessing()
{
    m_processing.release(1);
}

// Does nothing and emits nothing when a connection task or another scan holds the permit. That
// also covers a second scan started from an event handled during the waiting loops.
void Vtl15CagTaskCommanderTransfer::scan()
{
    if (!acquireProcessing(true))
        return;
    Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Processing, 0, kProgressMaximum);
    // The progress object is local, so the connection is made before the first value is emitted
    // and cut after the last.
    const QMetaObject::Connection toProgress =
        connect(this, &Vtl15CagTaskCommanderTransfer::signalScanProgress, &progress,
                qOverload<uint>(&Vtl15CegProgress::slotSetValue));
    emit signalScanBegin();
    emit signalScanProgress(kScanStartPercent);
    {
        // The inner block ends the bouncing display as soon as the Wi-Fi pass is over, before the
        // stores begin to report real percentages.
        const Vtl15CegProgressBouncing bouncing(Vtl15IegProgress::ProgressType_Processing,
                                                kBouncingPriority, kProgressMaximum);
        m_wifiConnectorThread.startIfEnabled();
        const QDeadlineTimer deadline(kWiFiPassTimeoutMs);
        while (m_wifiConnectorThread.isRunning()) {
            if (deadline.hasExpired()) {
                qWarning() << "Wi-Fi pass did not end in time - cancelled";
                m_wifiConnectorThread.requestCancel();
                // The wait after the cancel is bounded as well: a connector that ignores it delays
                // the scan by the grace time, but does not stop it.
                m_wifiConnectorThread.wait(QDeadlineTimer(m_scanGraceMs.load()));
                break;
            }
            processEventsFor(kEventSliceMs);
            m_wifiConnectorThread.wait(QDeadlineTimer(kEventSliceMs));
        }
    }
    // The collected results are emptied before the flag goes up, so resolveRefusals judges this
    // scan alone. The flag is up only around the full pass, which keeps scanModule from changing
    // the refusals.
    m_scanRefusals.clear();
    m_scanFoundLocations.clear();
    m_collectingRefusals = true;
    scanStores(QString(), Vtl15Imd::Medium_Undefined, true);
    m_collectingRefusals = false;
    // Resolved before signalScanEnd, so that a receiver of that signal reads the new list from
    // refusals. The permit is released before the signal too, so a receiver may start another scan
    // right away.
    resolveRefusals();
    releaseProcessing();
    emit signalScanProgress(kScanEndPercent);
    emit signalScanEnd();
    disconnect(toProgress);
}

// Shares scanStores with scan but leaves the list of refusals untouched and does not emit
// signalScanEnd; the final 100 percent is the only sign of its end.
void Vtl15CagTaskCommanderTransfer::scanModule(const QString& moduleName, Vtl15Imd::Medium medium)
{
    if (!acquireProcessing(true))
        return;
    emit signalScanBegin();
    emit signalScanProgress(kScanStartPercent);
    scanStores(moduleName, medium, false);
    releaseProcessing();
    emit signalScanProgress(kScanEndPercent);
}

void Vtl15CagTaskCommanderTransfer::scanStores(const QString& moduleName, Vtl15Imd::Medium medium,
                                               bool allModules)
{
    // Values left from the last scan would otherwise be summed into this one and start the display
    // too high.
    m_scanProgress.clear();
    // Each scan asks every TCP address again who answers there.
    if (Vtl15CctAddressStorage* addresses = Vtl15CctAddressStorage::instance())
        addresses->clear();
    m_scanning.store(true);
    for (Vtl15IcgMainModule* module : Vtl15CagModuleFactory::instance()->modules()) {
        // abort clears the flag from any thread. It is tested between stores, so a store already
        // scanning ends through its own terminateScan or time-out.
        if (!m_scanning.load()) {
            qCDebug(lcAgentsCommanders) << "scan.canceled";
            break;
        }
        if (!allModules) {
            const Vtl15ImgModuleDescription* description = module->moduleDescription();
            if (!description || description->moduleId() != moduleName)
                continue;
        }
        Vtl15IctStorage* store = storeOf(module);
        if (!store)
            continue;
        // Drops permits left from an earlier wait. waitForStore can leave because the store has
        // ended before its finished signal was handled; the late permit would end the next wait at
        // once.
        m_scanFinished.tryAcquire(m_scanFinished.available());
        // Set before the scan starts, because slotScanModuleFinished counts only the awaited store
        // and a very quick scan could finish before a later assignment.
        m_awaitedStore.store(store);
        if (allModules)
            store->scan();
        else
            store->scan(medium);
        waitForStore(store);
        m_awaitedStore.store(nullptr);
    }
    m_scanning.store(false);
}

void Vtl15CagTaskCommanderTransfer::waitForStore(Vtl15IctStorage* store)
{
    // Released by the store's finished signal when this thread's events are processed; a caller
    // whose events do not carry that signal (another thread than the commander's) sees the store
    // end by itself. Bounded: a store that never ends cannot hold the caller.
    const QDeadlineTimer deadline(m_storeScanTimeoutMs.load());
    bool terminated = false;
    // A default-constructed deadline counts as expired, so the grace is only meaningful together
    // with the terminated flag. With the default limits a store is asked to stop after 180000 ms
    // and abandoned 5000 ms later, about 185 seconds in all.
    QDeadlineTimer grace;
    while (!m_scanFinished.tryAcquire(1)) {
        if (store->isFinished() && !store->isRunning())
            break;
        if (!terminated && deadline.hasExpired()) {
            qWarning() << "scan of a device store did not end in time - terminating it";
            store->terminateScan();
            terminated = true;
            grace = QDeadlineTimer(m_scanGraceMs.load());
        }
        if (terminated && grace.hasExpired()) {
            qWarning() << "scan of a device store abandoned";
            break;
        }
        processEventsFor(kEventSliceMs);
        // Sleeps until the store's thread ends or the slice is over, which keeps the loop from
        // spinning when there are no events.
        store->wait(QDeadlineTimer(kEventSliceMs));
    }
    // The store's last progress signals, queued to this thread.
    processEventsFor(kEventSliceMs);
}

// Averages over all installed modules, counting those that have not reported as 0. With four
// modules, one store at 100 and one at 50 give 25 + 12.5 = 37.5, sent as 37. A scan of a single
// module therefore climbs only to 25 here before scanModule sends 100.
void Vtl15CagTaskCommanderTransfer::slotScanProgress(uint uiProgress,
                                                     Vtl15::Vtl15IctStorage* pStorage)
{
    m_scanProgress.insert(pStorage, float(uiProgress));
    const int modules = Vtl15CagModuleFactory::instance()->modules().size();
    // Keeps the weight below from dividing by zero.
    if (modules == 0)
        return;
    const float weight = 1.0f / float(modules);
    float sum = 0.0f;
    for (auto it = m_scanProgress.constBegin(); it != m_scanProgress.constEnd(); ++it)
        sum += weight * it.value();
    emit signalScanProgress(uint(sum));
}

// Forwards each analyzer at once, also outside a full scan; its path is remembered only during
// one, so that resolveRefusals can drop refusals of the same place.
void Vtl15CagTaskCommanderTransfer::slotAnalyzerFound(const Vtl15::Vtl15Imd analyzer,
                                                      Vtl15::Vtl15IctStorage* pSource)
{
    Q_UNUSED(pSource)
    if (m_collectingRefusals)
        m_scanFoundLocations.insert(analyzer.path());
    emit signalAnalyzerFound(analyzer);
}

void Vtl15CagTaskCommanderTransfer::slotAnalyzerRefused(const Vtl15::ScanRefusal refusal,
                                                        Vtl15::Vtl15IctStorage* pSource)
{
    Q_UNUSED(pSource)
    if (m_collectingRefusals)
        m_scanRefusals.append(refusal);
}

// Works in three stages: note the places some model claims, build the standing list from the
// collected refusals, then compare it with the previous list to decide what to announce.
void Vtl15CagTaskCommanderTransfer::resolveRefusals()
{
    // Several models look at every card folder and the models of one family at every port of
    // it. What one of them lists, the others' refusals do not concern; a place one model takes
    // for its own (its serial number passed) is refused for that model's reason alone; a serial
    // number no model of the family takes is one refusal naming every rule it failed.
    QList<ScanRefusal> standing;
    QSet<QString> keys;
    QSet<QString> ownedPlaces;
    // A pass of its own, because a claim may arrive after the serial refusals it overrides; a
    // single pass would make the result depend on the order of the modules.
    for (const ScanRefusal& refusal : qAsConst(m_scanRefusals)) {
        if (refusal.reason != ScanRefusal::Reason_SerialRefused)
            ownedPlaces.insert(refusal.location);
    }
    for (const ScanRefusal& refusal : qAsConst(m_scanRefusals)) {
        if (m_scanFoundLocations.contains(refusal.location))
            continue;
        if (refusal.reason == ScanRefusal::Reason_SerialRefused) {
            if (ownedPlaces.contains(refusal.location))
                continue;
            // Validators write their rules for a message box.
            const QString rule =
                QString(refusal.detail).remove(QStringLiteral("<br>")).simplified();
            // Refusals of one serial number at one place become one entry: with the rules "A" and
            // "B" its detail reads "A; B". The test for a known rule is a substring search, so a
            // rule contained in the text so far is not added.
            auto same = std::find_if(standing.begin(), standing.end(), [&](const ScanRefusal& r) {
                return r.reason == refusal.reason && r.location == refusal.location
                    && r.serial == refusal.serial;
            });
            if (same != standing.end()) {
                if (!same->detail.contains(rule))
                    same->detail += QStringLiteral("; ") + rule;
                continue;
            }
            ScanRefusal merged = refusal;
            merged.detail = rule;
            standing.append(merged);
            continue;
        }
        // For the other reasons the first refusal with a given key stands and later ones are
        // dropped.
        if (keys.contains(refusal.key()))
            continue;
        keys.insert(refusal.key());
        standing.append(refusal);
    }
    // Rebuilt from the final list, since the merged serial refusals never entered the set above
    // and the comparison below needs them.
    keys.clear();
    for (const ScanRefusal& refusal : qAsConst(standing))
        keys.insert(refusal.key());
    QSet<QString> before;
    for (const ScanRefusal& refusal : qAsConst(m_refusals))
        before.insert(refusal.key());
    // Replaced before any signal goes out, so a slot that calls refusals already gets the new
    // list.
    m_refusals = standing;
    for (const ScanRefusal& refusal : qAsConst(standing)) {
        if (before.contains(refusal.key()))
            continue;
        qWarning().noquote() << refusal.englishText();
        emit signalAnalyzerRefused(refusal);
    }
    // Also true when a refusal has merely gone: from {a, b} to {b} nothing is announced as
    // refused, yet the list has changed.
    if (keys != before)
        emit signalRefusalsChanged();
}

void Vtl15CagTaskCommanderTransfer::slotScanModuleFinished()
{
    // A store abandoned after its time-out may finish later; only the awaited one counts.
    if (sender() == m_awaitedStore.load())
        m_scanFinished.release(1);
}

// connectUnit connects this slot directly, so it runs in the thread that opens the link and must
// not touch the members reserved for the GUI thread.
void Vtl15CagTaskCommanderTransfer::slotEstablishmentProgress(
    const Vtl15::Vtl15IctStorage* pStorage, float fProgress)
{
    Q_UNUSED(pStorage)
    emit signalEstablishmentProgress(fProgress);
}

// Opens the link, lets the firmware updater check it, publishes the unit and reads the GSM data,
// in that order. The caller must hold the processing permit. retried marks the second run after an
// upgrade: it skips the check, so the recursion goes one level deep at most.
Status Vtl15CagTaskCommanderTransfer::connectUnit(const Vtl15CmgAnalyzerUnit& unit, bool retried)
{
    // The link overwrites it with what the analyzer says of itself once the session is open.
    Vtl15Imd descriptor = unit.medium();
    Vtl15IctStorage* store = storage(descriptor);
    if (!store)
        return Status_NotFound;
    const QMetaObject::Connection progress =
        connect(store, &Vtl15IctStorage::signalEstablishmentProgress, this,
                &Vtl15CagTaskCommanderTransfer::slotEstablishmentProgress, Qt::DirectConnection);
    const Status opened = store->open(descriptor, unit.code());
    disconnect(progress);
    if (opened != Status_Ok) {
        qWarning() << "Failure to connect analyzer. Status: " << statusToString(opened);
        return opened;
    }

    // Loaded once, so the test and the calls below use the same updater even if another is set
    // meanwhile.
    Vtl15IagFirmwareUpdater* updater = m_firmwareUpdater.load();
    if (!retried && updater) {
        const Status checked = updater->checkFirmware(*store, descriptor);
        // Asked before the check's status is looked at: after an accepted upgrade the outcome of
        // the new connection is what counts. It starts again from the caller's unit, not from the
        // descriptor the first open has overwritten.
        if (updater->upgradeAcceptedInLastCheck()) {
            const Status reconnected = connectUnit(unit, true);
            // The new firmware may want a formatted card, but formatting erases the recordings:
            // the user is asked, the commander formats nothing by itself.
            if (reconnected == Status_Ok)
                emit signalDiskFormatAdvised(units().presentUnit());
            return reconnected;
        }
        if (checked != Status_Ok)
            return checked;
    }

    // Tasks queued before this connection were not meant for it, so they go before the new unit
    // becomes visible.
    discardQueuedTasks();
    // Has to come before the GSM read, which takes its unit from here. It stores the descriptor as
    // the link filled it in, with the caller's code.
    units().setPresentUnit(Vtl15CmgAnalyzerUnit(descriptor, unit.code()));

    const Status gsm = readGsmAccessData();
    if (gsm != Status_Ok) {
        // The read tolerates no failure: the unit has been disconnected; say so, not "connected".
        qWarning() << "Failure to read GSM access data after connect. Status:"
                   << statusToString(gsm);
        return gsm;
    }

    // Emitted last, so receivers hear of a connection only once the GSM read has succeeded or was
    // not needed.
    emit signalConnectionChanged(true);
    qCDebug(lcAgentsCommanders).noquote() << "Connected:   " << localTime();
    return Status_Ok;
}

// Status_Ok also stands for "nothing to read": each early return lets the connection go on. Only a
// read that was tried and failed ends it. An unknown module does not count as a reason to skip.
Status Vtl15CagTaskCommanderTransfer::readGsmAccessData()
{
    const Vtl15CmgAnalyzerUnit present = units().presentUnit();
    const Vtl15Imd& descriptor = present.medium();
    if (descriptor.medium() == Vtl15Imd::Medium_SDCard)
        return Status_Ok;
    if (m_importModel && m_importModel->massStorage().isActive())
        return Status_Ok;
    const Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleForAnalyzer(descriptor);
    if (module) {
        const Vtl15ImgModuleDescription* description = module->moduleDescription();
        const Vtl15ImgAnalyzerFeatures* specs =
            description ? description->analyzerSpecs() : nullptr;
        if (!specs || !specs->hasGsmModem())
            return Status_Ok;
    }
    // A link whose handlers cannot read the modem's access data has none to give: the simulated
    // OQT-R18P reports a modem, but its R18 spooler reads no GSM settings, and asking would end
    // every connection to it.
    const Vtl15IctTaskSpooler* spooler = taskSpooler(present);
    if (spooler && !spooler->supportedOperations().contains(Vtl15Imo::Operation_GsmApnConfigRead))
        return Status_Ok;
    const std::unique_ptr<Vtl15Imo> read =
        operationFactory() ? operationFactory()->createGsmApnConfigRead() : nullptr;
    if (!read)
        return Status_Ok;
    Vtl15CmgTask task(present, *read);
    // Called directly, not queued, so the result is known before the connection is announced. The
    // permit is already held here; this works because a GSM read is not a connection operation and
    // processTask does not acquire it again.
    return processTask(task);
}

// Uses the unit the transfer units keep for reconnecting and answers Status_NotReady if there is
// none. It counts as a first attempt, so the firmware check runs again.
Status Vtl15CagTaskCommanderTransfer::reconnectUnit()
{
    const Vtl15CmgAnalyzerUnit unit = units().reconnectUnit();
    if (!unit.medium().isValid())
        return Status_NotReady;
    return connectUnit(unit, false);
}

// Closes the store, drops the queued tasks, empties the present unit and then signals, so
// receivers already see no analyzer. A card that failed with a read error reports that status as
// the cause of the loss; a lost link reports Status_NotConnected whatever the cause was.
Status Vtl15CagTaskCommanderTransfer::disconnectUnit(bool lost, Status cause)
{
    // The analyzer's document no longer describes a present analyzer: its readers wait again.
    if (Vtl15IasSettingsDocuments* documents = Vtl15IasSettingsDocuments::installed())
        documents->settings(kAnalyzerDocument).setLoaded(false);
    Vtl15CmgAnalyzerUnit unit = units().presentUnit();
    Vtl15IctStorage* store = storage(unit.medium());
    if (!store)
        return Status_NotFound;
    // A card has no link that could be lost: what ended it is the card's own failure (a file
    // that cannot be read), which the user is told instead of a lost connection.
    const Status lostBy = unit.medium().medium() == Vtl15Imd::Medium_SDCard && cause != Status_Ok
        ? cause
        : Status_NotConnected;
    store->close(lost);
    qCDebug(lcAgentsCommanders).noquote() << "\nDisconnected:" << localTime();
    discardQueuedTasks();
    // Only the medium is emptied, which makes the descriptor invalid; the other data of the unit
    // is written back as it was.
    unit.setMedium(Vtl15Imd());
    units().setPresentUnit(unit);
    emit signalConnectionChanged(false);
    if (lost)
        emit signalConnectionLost(lostBy);
    return Status_Ok;
}

// Copies the address and port just read into the present unit's additional information, as the
// items "ip" and "port". When the factory cannot read them from the operation, the unit stays as
// it is.
void Vtl15CagTaskCommanderTransfer::storeGsmAccessData(const Vtl15Imo& operation)
{
    QString address;
    quint16 port = 0;
    if (!operationFactory() || !operationFactory()->readGsmApnAddress(operation, &address, &port))
        return;
    Vtl15CmgAnalyzerUnit unit = units().presentUnit();
    unit.additionalInfo().setItem(QStringLiteral("ip"), address, false);
    unit.additionalInfo().setItem(QStringLiteral("port"), QString::number(port), false);
    units().setPresentUnit(unit);
}

Status Vtl15CagTaskCommanderTransfer::processTask(Vtl15CmgTask& task)
{
    Vtl15Imo* const operation = task.operation();
    if (!operation) {
        qWarning() << "Task has no operation object";
        return Status_NoResources;
    }
    const Vtl15Imo::Operation type = operation->type();
    Status status = Status_Ok;
    if (isConnectionOperation(type)) {
        // Blocks the commander's thread until a running scan has ended. The permit is returned at
        // one place below, so no branch in between may return early.
        acquireProcessing(false);
        if (type == Vtl15Imo::Operation_Connect) {
            status = connectUnit(task.unit(), false);
        } else if (type == Vtl15Imo::Operation_Reconnect) {
            status = reconnectUnit();
        } else {
            bool lost = false;
            // The lost flag is carried by the operation itself. If it cannot be read, nothing is
            // disconnected and the task ends with Status_OperationInvalid.
            status = operationFactory() && operationFactory()->readUnitDisconnect(*operation, &lost)
                ? disconnectUnit(lost)
                : Status_OperationInvalid;
        }
        releaseProcessing();
        operation->setStatus(status);
        return status;
    }

    Vtl15IctTaskSpooler* spooler = taskSpooler(task.unit());
    if (!spooler) {
        qWarning() << "Failure to obtain taskSpooler";
        operation->setStatus(Status_NotFound);
        return Status_NotFound;
    }
    status = spooler->process(*operation);
    operation->setStatus(status);
    if (status != Status_Ok) {
        qWarning() << "Failure to process operation:" << Vtl15Imo::operationName(type)
                   << "Status:" << statusToString(status);
        // A failed probe detection keeps the link although the operation may demand a disconnect.
        // For other failures the operation decides, and its status is passed on as the cause.
        if (status != Status_Analyzer_AutoProbesDetectionError && operation->requiresDisconnect()) {
            qCDebug(lcAgentsCommanders) << "Disconnecting...";
            disconnectUnit(true, status);
        }
    } else if (type == Vtl15Imo::Operation_GsmApnConfigRead) {
        storeGsmAccessData(*operation);
    }
    return status;
}

void Vtl15CagTaskCommanderTransfer::abort()
{
    // Cleared first, so that scanStores does not move on to another module once the current store
    // has been stopped below.
    m_scanning.store(false);
    m_wifiConnectorThread.requestCancel();
    const Vtl15Imd present = units().presentUnit().medium();
    if (present.isValid()) {
        Vtl15IctStorage* store = storage(present);
        if (!store) {
            qWarning() << "unable to obtain storage";
            return;
        }
        store->terminateScan();
        return;
    }
    for (Vtl15IcgMainModule* module : Vtl15CagModuleFactory::instance()->modules()) {
        if (Vtl15IctStorage* store = storeOf(module))
            store->terminateScan();
    }
}

} // namespace Vtl15
