#include "FirmwareDatabase.h"

#include "AnalyzerModelNames.h"
#include "FirmwareLists.h"
#include "RecordText.h"
#include "UpdatesLogging.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>

namespace Updates {

QMutex& FirmwareDatabase::fileMutex()
{
    static QMutex mutex;
    return mutex;
}

QString FirmwareDatabase::databasePath()
{
    return firmwareDirectory() + QStringLiteral("firmwares");
}

FirmwareDatabase FirmwareDatabase::fromText(const QByteArray& text)
{
    FirmwareDatabase database;
    for (const QStringList& record : readRecords(text)) {
        if (record.size() < kDatabaseFields)
            continue;
        database.set(Analyzer(analyzerTypeOfModelName(record.at(0)), record.at(1)),
                     Vtl15::Vtl15CmgVersion::fromString(record.at(2)),
                     QUrl(record.at(3), QUrl::TolerantMode), record.at(4).toLatin1());
    }
    return database;
}

QByteArray FirmwareDatabase::toText() const
{
    QList<QStringList> records;
    for (auto key = m_entries.constBegin(); key != m_entries.constEnd(); ++key) {
        for (auto it = key.value().constBegin(); it != key.value().constEnd(); ++it) {
            records.append({analyzerModelName(key.key().type()), key.key().hardware(),
                            it.key().toString(), it.value().url.toString(),
                            QString::fromLatin1(it.value().md5)});
        }
    }
    return writeRecords(records);
}

void FirmwareDatabase::load()
{
    *this = fromText(readRecordFile(databasePath(), kDatabaseFields));
}

bool FirmwareDatabase::save() const
{
    if (!QDir().mkpath(firmwareDirectory())) {
        qWarning() << "Cannot access firmware directory";
        return false;
    }
    return writeWholeFile(databasePath(), toText());
}

bool FirmwareDatabase::update(const std::function<void(FirmwareDatabase&)>& change)
{
    QMutexLocker locker(&fileMutex());
    FirmwareDatabase database;
    database.load();
    change(database);
    return database.save();
}

bool FirmwareDatabase::contains(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version) const
{
    return m_entries.value(key).contains(version);
}

bool FirmwareDatabase::entry(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version,
                             FirmwareEntry& entry) const
{
    const auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd() || !found.value().contains(version))
        return false;
    entry = found.value().value(version);
    return true;
}

void FirmwareDatabase::set(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version,
                           const QUrl& url, const QByteArray& md5)
{
    m_entries[key].insert(version, FirmwareEntry{url, md5});
}

void FirmwareDatabase::setLocal(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version,
                                const SingleFileDownloader& downloader, const QByteArray& md5)
{
    set(key, version, QUrl::fromLocalFile(firmwareDirectory() + downloader.url().fileName()), md5);
}

void FirmwareDatabase::registerRemote(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version)
{
    const FirmwareEntry remote = remoteFirmwareEntry(key, version);
    if (remote.isEmpty())
        return;
    set(key, version, remote.url, remote.md5);
}

void FirmwareDatabase::completeMissing()
{
    for (auto key = m_entries.begin(); key != m_entries.end(); ++key) {
        for (auto it = key.value().begin(); it != key.value().end(); ++it) {
            if (!it.value().url.isEmpty() && !it.value().md5.isEmpty())
                continue;
            const FirmwareEntry remote = remoteFirmwareEntry(key.key(), it.key());
            if (!remote.isEmpty())
                it.value() = remote;
        }
    }
}

QList<QPair<Analyzer, Vtl15::Vtl15CmgVersion>> FirmwareDatabase::incompleteEntries() const
{
    QList<QPair<Analyzer, Vtl15::Vtl15CmgVersion>> incomplete;
    for (auto key = m_entries.constBegin(); key != m_entries.constEnd(); ++key) {
        for (auto it = key.value().constBegin(); it != key.value().constEnd(); ++it) {
            if (it.value().url.isEmpty() || it.value().md5.isEmpty())
                incomplete.append(qMakePair(key.key(), it.key()));
        }
    }
    return incomplete;
}

QString FirmwareDatabase::localFile(const Analyzer& key,
                                    const Vtl15::Vtl15CmgVersion& version) const
{
    FirmwareEntry found;
    if (!entry(key, version, found))
        return QString();
    const QString fileName = found.url.fileName();
    const QString path = firmwareDirectory() + fileName;
    if (fileName.isEmpty() || !QFileInfo(path).isFile())
        return QStringLiteral("");
    return path;
}

bool FirmwareDatabase::isDownloaded(const Analyzer& key,
                                    const Vtl15::Vtl15CmgVersion& version) const
{
    return !localFile(key, version).isEmpty();
}

bool FirmwareDatabase::downloadToDirectory(SingleFileDownloader& downloader)
{
    downloader.execute();
    if (downloader.isDigestMismatch()) {
        qWarning().noquote() << "Downloaded firmware does not match its digest:"
                             << downloader.url().toString();
        return false;
    }
    const QString fileName = downloader.url().fileName();
    if (!downloader.isDownloaded() || fileName.isEmpty())
        return false;
    return writeWholeFile(firmwareDirectory() + fileName, downloader.data());
}

bool FirmwareDatabase::download(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version,
                                const std::function<void(SingleFileDownloader&)>& prepare)
{
    FirmwareEntry found;
    if (!entry(key, version, found))
        return false;
    // Nothing is fetched that could not be checked.
    if (found.md5.isEmpty() || found.url.isEmpty() || found.url.isLocalFile()) {
        qCDebug(lcAgentsUpdates) << "no checkable firmware entry for" << version.toString();
        return false;
    }
    SingleFileDownloader downloader(found.url, found.md5);
    prepare(downloader);
    if (!downloadToDirectory(downloader))
        return false;
    setLocal(key, version, downloader, found.md5);
    return true;
}

bool FirmwareDatabase::downloadFirmware(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version,
                                        QProgressDialog* dialog)
{
    return download(key, version, [dialog](SingleFileDownloader& downloader) {
        downloader.setProgressDialog(dialog);
    });
}

bool FirmwareDatabase::downloadFirmwareWithProgress(
    const Analyzer& key, const Vtl15::Vtl15CmgVersion& version,
    const SingleFileDownloader::ProgressCallback& progress)
{
    registerRemote(key, version);
    return download(key, version, [&progress](SingleFileDownloader& downloader) {
        downloader.setProgressCallback(progress);
    });
}

} // namespace Updates
