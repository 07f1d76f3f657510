#include "FirmwareLists.h"

#include "AnalyzerModelNames.h"
#include "FirmwareUpdateSettings.h"
#include "RecordText.h"
#include "SaveFileCommit.h"
#include "SingleFileDownloader.h"
#include "UnreadableUserFiles.h"
#include "UpdateServer.h"
#include "VersionTexts.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

namespace Updates {

namespace {

// One row of the built-in supported versions: a model, its hardware revisions, its version.
struct BuiltInRow
{
    const char* model;
    const char* hardware[4];
    Vtl15::Vtl15CmgVersion version;
};

constexpr BuiltInRow kBuiltIn[] = {
    {"OQT-R18", {"hwa", "hwb", "hwc"}, {1, 19, 0}},
    {"OQT-R26", {"hwb", "hwc", "hwd"}, {1, 18, 0}},
    {"OQT-R26K", {"hwb", "hwc", "hwd"}, {1, 18, 0}},
    {"OQT-R26Kx", {"hwb", "hwc", "hwd"}, {1, 18, 0}},
    {"OQT-R35", {"hwc", "hwe", "hwg", "hwh"}, {1, 58, 0}},
    {"OQT-R43", {"hwc", "hwe", "hwg", "hwh"}, {1, 58, 0}},
    {"OQT-R35B", {"hwe", "hwg", "hwh"}, {1, 58, 0}},
    {"OQT-R35M", {"hwe", "hwg", "hwh"}, {1, 58, 0}},
    {"OQT-R57", {"hwb"}, {1, 22, 0}},
    {"OQT-R64", {"hwf", "hwg", "hwh"}, {1, 58, 0}},
    {"OQT-R69", {"hwf", "hwg", "hwh"}, {1, 58, 0}},
};

} // namespace

QString firmwareDirectory()
{
    const QString sep = QDir::separator();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + sep
        + QStringLiteral("Tarvos") + sep + QStringLiteral("firmwaresVtl") + sep;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    if (Vtl15::isWriteRefused(path)) {
        qWarning() << "firmware file not written, the unreadable file is not written over:" << path
                   << "status:" << Vtl15::statusToString(Vtl15::Status_AccessDenied);
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return Vtl15::commitWhole(file);
}

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

namespace {

// Text the record writer can have written: whole lines, no zero byte, and a record of the file's
// kind among them.
bool isRecordFileText(const QByteArray& text, int minimumFields)
{
    if (text.isEmpty())
        return true;
    if (!text.endsWith('\n') || text.contains('\0'))
        return false;
    for (const QStringList& record : readRecords(text)) {
        if (record.size() >= minimumFields)
            return true;
    }
    return false;
}

} // namespace

QByteArray readRecordFile(const QString& path, int minimumFields)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return QByteArray();
    QFile file(path);
    bool read = file.open(QIODevice::ReadOnly);
    const QByteArray text = read ? file.readAll() : QByteArray();
    read = read && file.error() == QFileDevice::NoError;
    file.close();
    if (read && isRecordFileText(text, minimumFields)) {
        Vtl15::noteUserFileRead(path);
        return text;
    }
    qWarning() << "firmware file is not readable:" << path;
    Vtl15::KeptAsideFile kept;
    const Vtl15::Status keeping = Vtl15::keepUnreadableUserFile(path, &kept);
    if (keeping == Vtl15::Status_Ok)
        qWarning() << "unreadable firmware file kept as:" << kept.copy;
    else if (keeping != Vtl15::Status_AccessDenied)
        qWarning() << "firmware file could not be kept aside and is not written over:" << path
                   << "status:" << Vtl15::statusToString(keeping);
    return QByteArray();
}

SupportedFirmwareVersions builtInSupportedFirmwareVersions()
{
    SupportedFirmwareVersions versions;
    for (const BuiltInRow& row : kBuiltIn) {
        const int type = analyzerTypeOfModelName(QString::fromLatin1(row.model));
        for (const char* hardware : row.hardware) {
            if (hardware)
                versions.set(Analyzer(type, QString::fromLatin1(hardware)), row.version);
        }
    }
    return versions;
}

SupportedFirmwareVersions supportedFirmwareVersions(const FirmwareUpdateSettings& settings)
{
    SupportedFirmwareVersions versions = builtInSupportedFirmwareVersions();
    mergeNewer(versions, settings.deliveredVersions());
    mergeNewer(versions, remoteSupportedFirmwareVersions());
    return versions;
}

SupportedFirmwareVersions remoteSupportedFirmwareVersions()
{
    SingleFileDownloader downloader(updateServerResource(QStringLiteral("FIRMWARE_UPDATES/")
                                                         + Vtl15::applicationVersionText()));
    downloader.execute();
    if (!downloader.isDownloaded())
        return SupportedFirmwareVersions();
    return SupportedFirmwareVersions::fromText(downloader.data());
}

QSet<Analyzer> mergeNewer(SupportedFirmwareVersions& target,
                          const SupportedFirmwareVersions& source)
{
    QSet<Analyzer> raised;
    for (const Analyzer& key : source.keys()) {
        const Vtl15::Vtl15CmgVersion offered = source.version(key);
        if (offered > target.version(key)) {
            target.set(key, offered);
            raised.insert(key);
        }
    }
    return raised;
}

FirmwareEntry firmwareEntryOfList(const QByteArray& listText, const Vtl15::Vtl15CmgVersion& version)
{
    for (const QStringList& record : readRecords(listText)) {
        if (Vtl15::Vtl15CmgVersion::fromString(record.at(0)) != version)
            continue;
        if (record.size() < 3)
            return FirmwareEntry();
        FirmwareEntry entry;
        entry.url = QUrl(record.at(1), QUrl::TolerantMode);
        entry.md5 = record.at(2).trimmed().toLatin1();
        return entry;
    }
    return FirmwareEntry();
}

FirmwareEntry remoteFirmwareEntry(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version)
{
    const QString list =
        QStringLiteral("FIRMWARE_UPDATES/") + analyzerModelName(key.type()) + key.hardware();
    SingleFileDownloader downloader(updateServerResource(list));
    downloader.execute();
    if (!downloader.isDownloaded())
        return FirmwareEntry();
    return firmwareEntryOfList(downloader.data(), version);
}

} // namespace Updates
