#include "StartupUpdateCheck.h"

#include "FirmwareDatabase.h"
#include "FirmwareLists.h"
#include "FirmwareUpdateSettings.h"
#include "NewVersionInformationGetter.h"
#include "SingleFileDownloader.h"
#include "UpdatesLogging.h"
#include "VersionTexts.h"

#include <QtCore/QMap>
#include <QtCore/QMutexLocker>
#include <QtCore/QPair>
#include <QtCore/QThread>
#include <QtWidgets/QProgressDialog>

namespace Vtl {

StartupUpdateCheck::StartupUpdateCheck(QObject* parent)
    : QObject(parent)
{
}

StartupUpdateCheck::~StartupUpdateCheck()
{
    stop();
}

void StartupUpdateCheck::stop()
{
    if (!m_worker || m_worker->isFinished())
        return;
    m_cancel.store(true);
    if (!m_worker->wait(kStopWaitMs))
        qWarning() << "update check did not stop in time";
}

bool StartupUpdateCheck::isRunning() const
{
    return m_worker && m_worker->isRunning();
}

bool StartupUpdateCheck::checkFirmware(QWidget* progressParent)
{
    using Key = QPair<Updates::Analyzer, Vtl15::Vtl15CmgVersion>;
    const Updates::FirmwareUpdateSettings settings;
    Updates::SupportedFirmwareVersions announced = settings.announcedVersions();
    const QSet<Updates::Analyzer> raised =
        Updates::mergeNewer(announced, Updates::supportedFirmwareVersions(settings));
    if (!raised.isEmpty() && !settings.setAnnouncedVersions(announced))
        qWarning() << "unable to store the announced firmware versions";

    // Everything is fetched from the server without holding the database, so that an upgrade on
    // the transfer commander's thread never waits for these downloads.
    Updates::FirmwareDatabase known;
    {
        QMutexLocker locker(&Updates::FirmwareDatabase::fileMutex());
        known.load();
    }
    QMap<Key, Updates::FirmwareEntry> fetched;
    for (const Key& key : known.incompleteEntries())
        fetched.insert(key, Updates::remoteFirmwareEntry(key.first, key.second));
    for (const Updates::Analyzer& key : raised) {
        const Vtl15::Vtl15CmgVersion version = announced.version(key);
        if (!known.contains(key, version))
            fetched.insert(qMakePair(key, version), Updates::remoteFirmwareEntry(key, version));
    }
    const bool stored = Updates::FirmwareDatabase::update([&](Updates::FirmwareDatabase& database) {
        for (auto it = fetched.constBegin(); it != fetched.constEnd(); ++it) {
            Updates::FirmwareEntry present;
            const bool complete = database.entry(it.key().first, it.key().second, present)
                && !present.url.isEmpty() && !present.md5.isEmpty();
            if (!it.value().isEmpty() && !complete)
                database.set(it.key().first, it.key().second, it.value().url, it.value().md5);
        }
    });
    if (!stored)
        return false;

    const Updates::AnalyzerModelSet automatic = settings.automaticDownload();
    for (const Updates::Analyzer& key : raised) {
        if (!automatic.contains(key.type()))
            continue;
        const Vtl15::Vtl15CmgVersion version = announced.version(key);
        Updates::FirmwareEntry entry;
        {
            QMutexLocker locker(&Updates::FirmwareDatabase::fileMutex());
            Updates::FirmwareDatabase database;
            database.load();
            if (database.isDownloaded(key, version) || !database.entry(key, version, entry))
                continue;
        }
        if (entry.md5.isEmpty() || entry.url.isEmpty() || entry.url.isLocalFile())
            continue;
        Updates::SingleFileDownloader downloader(entry.url, entry.md5);
        std::unique_ptr<QProgressDialog> progress;
        if (progressParent) {
            progress = std::make_unique<QProgressDialog>(tr("DOWNLOADING_FIRMWARE"), tr("Cancel"),
                                                         0, 100, progressParent);
            progress->setObjectName(QStringLiteral("firmwareDownloadProgress"));
            progress->setWindowTitle(tr("DOWNLOADING_FIRMWARE"));
            progress->setWindowModality(Qt::WindowModal);
            downloader.setProgressDialog(progress.get());
        }
        const bool downloaded = Updates::FirmwareDatabase::downloadToDirectory(downloader);
        if (progress)
            progress->hide();
        if (!downloaded)
            continue;
        if (!Updates::FirmwareDatabase::update([&](Updates::FirmwareDatabase& database) {
                database.setLocal(key, version, downloader, entry.md5);
            }))
            return false;
    }
    return true;
}

void StartupUpdateCheck::start(const QString& ignoredVersion, bool programCheck, bool firmwareCheck)
{
    if (m_worker)
        return;
    const Vtl15::Vtl15CmgVersion ignored = Vtl15::Vtl15CmgVersion::fromString(ignoredVersion);
    m_worker.reset(QThread::create([this, ignored, programCheck, firmwareCheck] {
        Updates::SingleFileDownloader::setThreadCancelFlag(&m_cancel);
        if (programCheck) {
            const Updates::NewVersionInformationGetter list;
            if (list.isValid() && list.version() > ignored
                && list.version() > Vtl15::applicationVersion() && !m_cancel.load()
                && !m_offerWithdrawn.load()) {
                emit signalNewVersionAvailable(list.version().toString(), list.installerUrl(),
                                               list.installerMd5());
            }
        }
        if (firmwareCheck && !m_cancel.load())
            checkFirmware();
        qCDebug(lcAgentsUpdates) << "start-up update check finished";
        Updates::SingleFileDownloader::setThreadCancelFlag(nullptr);
        emit signalFinished();
    }));
    m_worker->start(QThread::LowPriority);
}

} // namespace Vtl
