#include "Vtl15CagFirmwareUpdater.h"

#include "AnalyzerModelNames.h"
#include "FirmwareDatabase.h"
#include "FirmwareUpdateSettings.h"
#include "SingleFileDownloader.h"
#include "UpdatesLogging.h"

#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15Icp.h"
#include "Vtl15IctStorage.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QMetaMethod>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

namespace {

// How the link fares after each outcome.
enum class CloseLink {
    No,
    Lost,
    Orderly
};

struct OutcomeRow
{
    int outcome;
    const char* logLine;
    bool warning;
    Status status;
    CloseLink close;
};

constexpr OutcomeRow kOutcomes[] = {
    {Vtl15CagFirmwareUpdater::Outcome_Uploaded, "Firmware upgrade processed successfully", false,
     Status_Terminated, CloseLink::No},
    {Vtl15CagFirmwareUpdater::Outcome_Failed, "Firmware upgrade procedure failed", true,
     Status_Terminated, CloseLink::Lost},
    {Vtl15CagFirmwareUpdater::Outcome_Skipped, "Firmware upgrade procedure skipped", false,
     Status_Ok, CloseLink::No},
    {Vtl15CagFirmwareUpdater::Outcome_Rejected, "Firmware upgrade procedure rejected", false,
     Status_Terminated, CloseLink::Orderly},
    {Vtl15CagFirmwareUpdater::Outcome_Disabled, "Firmware upgrade procedure disabled", false,
     Status_Ok, CloseLink::No},
    {Vtl15CagFirmwareUpdater::Outcome_Suppressed, "Firmware upgrade procedure suppressed", false,
     Status_Ok, CloseLink::No},
    {Vtl15CagFirmwareUpdater::Outcome_NotSupported, "Firmware upgrade procedure not supported",
     false, Status_Ok, CloseLink::No},
    {Vtl15CagFirmwareUpdater::Outcome_NoNewerFirmware, "No firmware upgrade available", false,
     Status_Ok, CloseLink::No},
};

QString versionText(const Vtl15CmgVersion& version)
{
    return QStringLiteral("%1.%2.%3")
        .arg(version.major())
        .arg(version.minor())
        .arg(version.patch());
}

Vtl15CagFirmwareUpdater::Environment programEnvironment()
{
    Vtl15CagFirmwareUpdater::Environment environment;
    environment.notificationEnabled = [] {
        return Vtl15CagPresenterConfiguration::instance()->configuration()->updates().isFirmware();
    };
    environment.transferSupportsUpgrade = [](const Vtl15Imd& analyzer) {
        const Vtl15ImtcCapabilities* capabilities =
            Vtl15CagTaskCommanderTransfer::capabilities(analyzer);
        if (!capabilities)
            return -1;
        return capabilities->supportsFirmwareUpgrade() ? 1 : 0;
    };
    environment.announcedVersion = [](const Updates::Analyzer& key) {
        return Updates::FirmwareUpdateSettings().announcedVersions().version(key);
    };
    environment.currentFirmwareVersion = &Vtl15CagFirmwareUpdater::currentFirmwareVersion;
    return environment;
}

} // namespace

Vtl15CagFirmwareUpdater::Vtl15CagFirmwareUpdater()
    : m_environment(programEnvironment())
{
}

Vtl15CagFirmwareUpdater::~Vtl15CagFirmwareUpdater() = default;

Status Vtl15CagFirmwareUpdater::checkFirmware(Vtl15IctStorage& store, const Vtl15Imd& analyzer)
{
    return runUpgrade(store, analyzer);
}

Status Vtl15CagFirmwareUpdater::runUpgrade(Vtl15IctStorage& store, const Vtl15Imd& analyzer)
{
    const int outcome = processUpgrade(store, analyzer);
    for (const OutcomeRow& row : kOutcomes) {
        if (row.outcome != outcome)
            continue;
        if (row.warning)
            qWarning() << row.logLine;
        else
            qCDebug(lcAgentsUpdates) << row.logLine;
        if (row.close != CloseLink::No)
            store.close(row.close == CloseLink::Lost);
        return row.status;
    }
    qWarning().noquote() << QStringLiteral("Invalid update status identifier: %1").arg(outcome);
    return Status_Terminated;
}

Updates::Analyzer Vtl15CagFirmwareUpdater::analyzerKey(const Vtl15Imd& analyzer)
{
    return Updates::Analyzer(Updates::analyzerTypeOfModelName(analyzer.module()), analyzer.board());
}

bool Vtl15CagFirmwareUpdater::currentFirmwareVersion(const Vtl15Imd& analyzer,
                                                     Vtl15CmgVersion& version)
{
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(analyzer.module());
    if (!validator) {
        qCDebug(lcAgentsUpdates) << "Failure to obtain validator";
        return false;
    }
    qCDebug(lcAgentsUpdates) << "  Module:" << analyzer.module();
    qCDebug(lcAgentsUpdates).noquote() << "  Board: " + analyzer.board();
    Vtl15CmgVersion read;
    if (!validator->firmwareVersion(analyzer.firmware(), read)) {
        qCDebug(lcAgentsUpdates) << "Cannot obtain analyzer firmware version";
        return false;
    }
    version = read;
    return true;
}

int Vtl15CagFirmwareUpdater::processUpgrade(Vtl15IctStorage& store, const Vtl15Imd& analyzer)
{
    m_uploadedInLastRun.store(false);
    qCDebug(lcAgentsUpdates) << "Processing firmware upgrade...";
    if (!m_environment.notificationEnabled()) {
        qCDebug(lcAgentsUpdates) << "Firmware upgrade notification disabled";
        return Outcome_Disabled;
    }
    if (m_suppressed.load()) {
        qCDebug(lcAgentsUpdates) << "Firmware upgrade notification suppressed";
        return Outcome_Suppressed;
    }
    qCDebug(lcAgentsUpdates) << "Checking whether transfer supports firmware upgrade...";
    const int supports = m_environment.transferSupportsUpgrade(analyzer);
    if (supports < 0) {
        qWarning() << "Failure to obtain transfer capabilities";
        return Outcome_Failed;
    }
    if (supports == 0) {
        qCDebug(lcAgentsUpdates) << "Transfer does not support firmware upgrade";
        return Outcome_NotSupported;
    }

    const Updates::Analyzer key = analyzerKey(analyzer);
    const Vtl15CmgVersion available = m_environment.announcedVersion(key);
    Vtl15CmgVersion current;
    if (!m_environment.currentFirmwareVersion(analyzer, current))
        return Outcome_Failed;
    if (current >= available) {
        qCDebug(lcAgentsUpdates) << "No update available";
        return Outcome_NoNewerFirmware;
    }

    // A new run has no answer yet; whatever an earlier offer got is not this offer's answer.
    {
        QMutexLocker locker(&m_mutex);
        m_decision = Decision_None;
    }
    emit signalFirmwareUpgradeAvailable(key.type(), versionText(current), versionText(available));
    QCoreApplication::processEvents();

    const int decided = waitForDecision();
    if (decided == Decision_Skip) {
        qCDebug(lcAgentsUpdates) << "Skipping firmware upgrade";
        return Outcome_Skipped;
    }
    if (decided == Decision_Reject) {
        qCDebug(lcAgentsUpdates) << "Firmware upgrade rejected";
        return Outcome_Rejected;
    }
    if (decided != Decision_Upgrade) {
        qWarning().noquote() << QStringLiteral("Invalid decision identifier: %1").arg(decided);
        return Outcome_Failed;
    }
    return upgrade(store, analyzer, key, available);
}

int Vtl15CagFirmwareUpdater::waitForDecision()
{
    QMutexLocker locker(&m_mutex);
    qCDebug(lcAgentsUpdates) << "Waiting for GUI interaction...";
    // The user may take as long as needed (away from the desk, reading the changelog): an answer
    // is never given up on. Each slice is bounded so that a wizard that went away without
    // answering, or the program's end, is noticed.
    bool shown = true;
    while (m_decision == Decision_None && !m_aborted && (shown = offerShown()))
        m_decided.wait(&m_mutex, QDeadlineTimer(kDecisionSliceMs));
    if (m_decision == Decision_None) {
        // The connection goes on without an upgrade.
        if (m_aborted)
            qWarning() << "Firmware upgrade offer ended: the program ends";
        else if (!shown)
            qWarning() << "Firmware upgrade offer ended: nobody shows it";
        m_decision = Decision_Skip;
    }
    qCDebug(lcAgentsUpdates) << "GUI interaction received";
    return m_decision;
}

int Vtl15CagFirmwareUpdater::upgrade(Vtl15IctStorage& store, const Vtl15Imd& analyzer,
                                     const Updates::Analyzer& key, const Vtl15CmgVersion& available)
{
    qCDebug(lcAgentsUpdates) << "Upgrading firmware...";
    emit signalFirmwareUpgradeStarted();
    QCoreApplication::processEvents();

    Vtl15Icp* uploader = store.uploadHandler();
    if (!uploader) {
        qWarning() << "Failure to obtain firmware uploader";
        return Outcome_Failed;
    }

    QByteArray md5;
    const QString path = getFirmwarePath(available, key, &md5);
    // Nothing is uploaded that could not be checked: the file must be there and carry the
    // digest the firmware list gave for it.
    QFile file(path);
    if (path.isEmpty() || md5.isEmpty() || !file.open(QIODevice::ReadOnly)
        || Updates::SingleFileDownloader::md5Hex(file.readAll()) != md5) {
        qWarning() << "Firmware file missing or not matching its digest; nothing uploaded";
        emit signalFirmwareUpgradeFinished(false);
        QCoreApplication::processEvents();
        return Outcome_Failed;
    }
    file.close();

    const QMetaObject::Connection progress =
        connect(uploader, &Vtl15Icp::signalUploadProgress, this,
                &Vtl15CagFirmwareUpdater::signalFirmwareUpgradeProgress, Qt::DirectConnection);
    const Status uploaded = uploader->upload(analyzer, path);
    disconnect(progress);
    emit signalFirmwareUpgradeFinished(uploaded == Status_Ok);
    QCoreApplication::processEvents();
    if (uploaded != Status_Ok) {
        qWarning().noquote() << QStringLiteral("Unable to perform firmware upgrade: %1")
                                    .arg(statusToString(uploaded));
        return Outcome_Failed;
    }
    m_uploadedInLastRun.store(true);
    return Outcome_Uploaded;
}

QString Vtl15CagFirmwareUpdater::getFirmwarePath(const Vtl15CmgVersion& version,
                                                 const Updates::Analyzer& key, QByteArray* md5)
{
    QString path;
    Updates::FirmwareEntry entry;
    Updates::FirmwareDatabase::update([&](Updates::FirmwareDatabase& database) {
        if (!database.isDownloaded(key, version)) {
            database.downloadFirmwareWithProgress(key, version, [this](qint64 got, qint64 all) {
                // A size the server did not give shows no fraction rather than a negative one.
                if (all > 0)
                    emit signalFirmwareUpgradeProgress(
                        float(qBound(0.0, double(got) / double(all), 1.0)));
            });
        }
        path = database.localFile(key, version);
        database.entry(key, version, entry);
    });
    if (md5)
        *md5 = entry.md5;
    return path;
}

bool Vtl15CagFirmwareUpdater::offerShown() const
{
    return isSignalConnected(
        QMetaMethod::fromSignal(&Vtl15CagFirmwareUpdater::signalFirmwareUpgradeAvailable));
}

void Vtl15CagFirmwareUpdater::setDecision(int decision)
{
    QMutexLocker locker(&m_mutex);
    m_decision = decision;
    m_decided.wakeOne();
}

int Vtl15CagFirmwareUpdater::decision() const
{
    QMutexLocker locker(&m_mutex);
    return m_decision;
}

bool Vtl15CagFirmwareUpdater::setSuppressed(bool suppressed)
{
    return m_suppressed.exchange(suppressed);
}

void Vtl15CagFirmwareUpdater::abortWait()
{
    QMutexLocker locker(&m_mutex);
    m_aborted = true;
    m_decided.wakeAll();
}

} // namespace Vtl15
