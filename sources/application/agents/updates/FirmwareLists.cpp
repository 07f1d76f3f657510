#include "FirmwareLists.h"

#include "AnalyzerModelNames.h"
#include "FirmwareUpdateSettings.h"
#include "RecordText.h"
#include "SaveFileCommit.h"
#include "SingleFileDownloader.h"
#include "UpdateServer.h"
#include "VersionTexts.h"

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
