/*
 * Runs a model's transports as one device. A scan goes from startScan to run on the store's own
 * thread, which searches the transports one after another while their signals are relayed with the
 * store as source. Separately, open picks a transport by descriptor and records it as the present
 * one, and the telegram, spooler and upload calls go to that transport until close forgets it. The
 * two paths share the transport list, which must be filled before either is used.
 */
#include "Vtl15IctStorage.h"

#include "LinksLogging.h"
#include "Vtl15IctTaskSpooler.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

// How long a store being destroyed waits for its scan after asking the transports to stop.
constexpr int kScanEndWaitMs = 10000;
constexpr uint kScanStartPercent = 0;
constexpr uint kScanEndPercent = 100;
constexpr float kFullPercent = 100.0f;

} // namespace

Vtl15IctStorage::Vtl15IctStorage(Vtl15IcgMainModule* module)
    : QThread(nullptr)
    , m_module(module)
{
    // The scan signals reach the transfer commander queued; registered once for all stores.
    static const bool registered = [] {
        // ScanRefusal, which a store signal also carries, is registered by the Vtl15Ict
        // constructor instead.
        qRegisterMetaType<Vtl15::Vtl15Imd>("Vtl15::Vtl15Imd");
        qRegisterMetaType<Vtl15::Vtl15IctStorage*>("Vtl15::Vtl15IctStorage*");
        qRegisterMetaType<const Vtl15::Vtl15IctStorage*>("const Vtl15::Vtl15IctStorage*");
        return true;
    }();
    Q_UNUSED(registered)
}

Vtl15IctStorage::~Vtl15IctStorage()
{
    // The transports are members of this object and run works on them, so a scan has to end before
    // they are deleted.
    if (isRunning()) {
        terminateScan();
        if (!wait(QDeadlineTimer(kScanEndWaitMs)))
            qWarning() << "device store destroyed while its scan still runs";
    }
}

Vtl15Ict* Vtl15IctStorage::addTransfer(std::unique_ptr<Vtl15Ict> transfer)
{
    // Taken before the move, which leaves the unique_ptr empty. A null transfer is not stored and
    // comes back as null.
    Vtl15Ict* const added = transfer.get();
    if (added)
        m_transfers.push_back(std::move(transfer));
    return added;
}

void Vtl15IctStorage::connectTransfers(const QString& storageName)
{
    for (const auto& transfer : m_transfers) {
        qCDebug(lcCommunicationLinks).noquote()
            << QStringLiteral("  <Storage %1> installing transfer:").arg(storageName)
            << transfer.get();
        // The store object belongs to another thread than the one run executes on, so an automatic
        // connection would queue these calls to the store's owner. Direct connections keep the
        // slots, and with them m_scanProgress, on the scanning thread.
        connect(transfer.get(), &Vtl15Ict::signalScanningProgress, this,
                &Vtl15IctStorage::slotScanProgress, Qt::DirectConnection);
        connect(transfer.get(), &Vtl15Ict::signalFound, this, &Vtl15IctStorage::slotAnalyzerFound,
                Qt::DirectConnection);
        connect(transfer.get(), &Vtl15Ict::signalRefused, this,
                &Vtl15IctStorage::slotAnalyzerRefused, Qt::DirectConnection);
    }
}

QList<Vtl15Ict*> Vtl15IctStorage::transfers() const
{
    QList<Vtl15Ict*> list;
    for (const auto& transfer : m_transfers)
        list.append(transfer.get());
    return list;
}

void Vtl15IctStorage::startScan(Vtl15Imd::Medium medium)
{
    // The filter is read by the running scan; a scan already running keeps its own.
    if (isRunning())
        return;
    // Stored before the thread starts, because run reads the filter once at its beginning.
    m_mediumFilter.store(medium);
    start(QThread::InheritPriority);
}

void Vtl15IctStorage::scan()
{
    startScan(Vtl15Imd::Medium_Undefined);
}

void Vtl15IctStorage::scan(Vtl15Imd::Medium medium)
{
    startScan(medium);
}

void Vtl15IctStorage::terminateScan()
{
    for (const auto& transfer : m_transfers)
        transfer->requestTerminate();
}

void Vtl15IctStorage::run()
{
    emit signalScanProgress(kScanStartPercent, this);
    // Fractions left from the previous scan would otherwise count towards this one.
    m_scanProgress.clear();
    const Vtl15Imd::Medium filter = mediumFilter();
    for (Vtl15Ict* transfer : transfers()) {
        if (filter != Vtl15Imd::Medium_Undefined) {
            // With a filter set, a transport without a capabilities record is skipped, since its
            // medium cannot be compared. Without a filter the record is not asked for at all.
            const Vtl15ImtcCapabilities* capabilities = transfer->capabilities();
            if (!capabilities || capabilities->medium() != filter)
                continue;
        }
        // The transport reports what it finds through its signals; the list is not needed.
        transfer->analyzers();
    }
    // The relayed sum can end below 100: with two transports and one filtered out, the other
    // contributes 50 at most. This last signal brings receivers to 100 in every case.
    emit signalScanProgress(kScanEndPercent, this);
}

void Vtl15IctStorage::slotScanProgress(float fProgress, Vtl15::Vtl15Ict* pSource)
{
    // Insert replaces the transport's earlier fraction, so repeated reports do not add up.
    m_scanProgress.insert(pSource, fProgress);
    if (m_transfers.empty())
        return;
    // The weight counts all installed transports, also those the filter skips. With two, each
    // weighs 50; one at 1.0 and the other at 0.5 give 50 + 25 = 75.
    const float weight = kFullPercent / float(m_transfers.size());
    float sum = 0.0f;
    for (auto it = m_scanProgress.constBegin(); it != m_scanProgress.constEnd(); ++it)
        sum += weight * it.value();
    emit signalScanProgress(uint(sum), this);
}

void Vtl15IctStorage::slotAnalyzerFound(const Vtl15::Vtl15Imd analyzer, Vtl15::Vtl15Ict* pSource)
{
    Q_UNUSED(pSource)
    emit signalAnalyzerFound(analyzer, this);
}

void Vtl15IctStorage::slotAnalyzerRefused(const Vtl15::ScanRefusal refusal,
                                          Vtl15::Vtl15Ict* pSource)
{
    Q_UNUSED(pSource)
    emit signalAnalyzerRefused(refusal, this);
}

void Vtl15IctStorage::slotEstablishmentProgress(const Vtl15::Vtl15Ict* pSource, float fProgress)
{
    Q_UNUSED(pSource)
    emit signalEstablishmentProgress(this, fProgress);
}

Vtl15Ict* Vtl15IctStorage::currentTransfer() const
{
    // The lock covers only the reading of the pointer, not its later use. The pointer remains
    // valid after a close, because the transports live as long as the store.
    QMutexLocker locker(&m_currentMutex);
    return m_current;
}

void Vtl15IctStorage::setCurrentTransfer(Vtl15Ict* transfer)
{
    QMutexLocker locker(&m_currentMutex);
    m_current = transfer;
}

Vtl15Ict* Vtl15IctStorage::transferFor(const Vtl15Imd& descriptor) const
{
    // Installation order decides when several transports accept the same descriptor.
    for (const auto& transfer : m_transfers) {
        if (transfer->accepts(descriptor))
            return transfer.get();
    }
    return nullptr;
}

bool Vtl15IctStorage::accepts(const Vtl15Imd& descriptor) const
{
    return transferFor(descriptor) != nullptr;
}

const Vtl15ImtcCapabilities* Vtl15IctStorage::capabilitiesFor(const Vtl15Imd& descriptor) const
{
    const Vtl15Ict* transfer = transferFor(descriptor);
    return transfer ? transfer->capabilities() : nullptr;
}

Status Vtl15IctStorage::open(Vtl15Imd& descriptor, const QVariant& code)
{
    Vtl15Ict* const transfer = transferFor(descriptor);
    // Set before the link is opened, so the forwarding methods already reach this transport while
    // the opening runs.
    setCurrentTransfer(transfer);
    if (!transfer)
        return Status_NotFound;
    // Connected for this one open only. A connection left in place would be joined by another at
    // the next open, and each progress step would then be reported twice.
    const QMetaObject::Connection progress =
        connect(transfer, &Vtl15Ict::signalEstablishmentProgress, this,
                &Vtl15IctStorage::slotEstablishmentProgress, Qt::DirectConnection);
    const Status status = transfer->open(descriptor, code);
    disconnect(progress);
    if (status != Status_Ok)
        return status;
    const Vtl15IctTaskSpooler* spooler = transfer->taskSpooler();
    // close refuses a transport without a spooler or settings controller, so a link in that state
    // has to be dropped here. It is closed with abort, and the result of that close is not passed
    // on.
    if (!spooler || !spooler->settingsController()) {
        qWarning() << (spooler ? "no settings controller" : "no task spooler");
        transfer->close(true);
        return Status_NotFound;
    }
    return Status_Ok;
}

Status Vtl15IctStorage::close(bool lost)
{
    Vtl15Ict* const transfer = currentTransfer();
    if (!transfer)
        return Status_NotFound;
    const Vtl15IctTaskSpooler* spooler = transfer->taskSpooler();
    if (!spooler || !spooler->settingsController())
        return Status_NotFound;
    const Status status = transfer->close(lost);
    // Forgotten whatever status the transport returned, so a second close gives Status_NotFound.
    setCurrentTransfer(nullptr);
    return status;
}

bool Vtl15IctStorage::closeIfLost()
{
    // Only forwards: the present transport stays recorded even when the check reports the link as
    // gone.
    Vtl15Ict* const transfer = currentTransfer();
    return transfer ? transfer->closeIfLost() : false;
}

Status Vtl15IctStorage::processTelegram(Vtl15Itg* telegram, bool retry)
{
    Vtl15Ict* const transfer = currentTransfer();
    return transfer ? transfer->processTelegram(telegram, retry) : Status_NotFound;
}

Vtl15IctTaskSpooler* Vtl15IctStorage::taskSpooler() const
{
    const Vtl15Ict* transfer = currentTransfer();
    return transfer ? transfer->taskSpooler() : nullptr;
}

Vtl15Icp* Vtl15IctStorage::uploadHandler() const
{
    const Vtl15Ict* transfer = currentTransfer();
    return transfer ? transfer->uploadHandler() : nullptr;
}

Vtl15IcsUsage* Vtl15IctStorage::settingsController() const
{
    // Uses the first transport rather than the present one, because the settings screens need a
    // controller without a connected analyzer. The check is needed since front on an empty vector
    // is undefined.
    if (m_transfers.empty())
        return nullptr;
    const Vtl15IctTaskSpooler* spooler = m_transfers.front()->taskSpooler();
    return spooler ? spooler->settingsController() : nullptr;
}

} // namespace Vtl15
