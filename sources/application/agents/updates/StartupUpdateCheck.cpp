#include "StartupUpdateCheck.h"

#include "FirmwareDatabase.h"
#include "FirmwareLists.h"
#include "FirmwareUpdateSettings.h"
#include "NewVersionInformationGetter.h"
#include "SingleFileDownloader.h"
#include "UpdatesLogging.h"
#include "VersionTexts.h"

#include <QtCore/QThread>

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

void StartupUpdateCheck::checkFirmware()
{
    const Updates::FirmwareUpdateSettings settings;
    Updates::SupportedFirmwareVersions announced = settings.announcedVersions();
    const QSet<Updates::Analyzer> raised =
        Updates::mergeNewer(announced, Updates::supportedFirmwareVersions(settings));
    if (!raised.isEmpty() && !settings.setAnnouncedVersions(announced))
        qWarning() << "unable to store the announced firmware versions";
    const Updates::AnalyzerModelSet automatic = settings.automaticDownload();
    Updates::FirmwareDatabase::update([&](Updates::FirmwareDatabase& database) {
        database.completeMissing();
        for (const Updates::Analyzer& key : raised) {
            const Vtl15::Vtl15CmgVersion version = announced.version(key);
            if (!database.contains(key, version))
                database.registerRemote(key, version);
            if (automatic.contains(key.type()) && !database.isDownloaded(key, version))
                database.downloadFirmware(key, version, nullptr);
        }
    });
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
                && list.version() > Vtl15::applicationVersion() && !m_cancel.load()) {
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
