#include "FirmwareUpdateSettings.h"

#include "FirmwareLists.h"
#include "VersionTexts.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>

namespace Updates {

namespace {

QString appDataFile(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QDir::separator()
        + name;
}

} // namespace

QString FirmwareUpdateSettings::deliveredVersionsPath()
{
    return firmwareDirectory() + QStringLiteral("supportedFirmwareVersions_")
        + Vtl15::applicationVersionText();
}

QString FirmwareUpdateSettings::announcedVersionsPath()
{
    return appDataFile(QStringLiteral("supportedFirmwareVersions"));
}

QString FirmwareUpdateSettings::automaticDownloadPath()
{
    return appDataFile(QStringLiteral("automaticFirmwareDownload"));
}

SupportedFirmwareVersions FirmwareUpdateSettings::deliveredVersions() const
{
    return SupportedFirmwareVersions::fromText(readWholeFile(deliveredVersionsPath()));
}

SupportedFirmwareVersions FirmwareUpdateSettings::announcedVersions() const
{
    return SupportedFirmwareVersions::fromText(
        readRecordFile(announcedVersionsPath(), SupportedFirmwareVersions::kRecordFields));
}

bool FirmwareUpdateSettings::setAnnouncedVersions(const SupportedFirmwareVersions& versions) const
{
    return writeWholeFile(announcedVersionsPath(), versions.toText());
}

AnalyzerModelSet FirmwareUpdateSettings::automaticDownload() const
{
    return AnalyzerModelSet::fromText(readRecordFile(automaticDownloadPath(), 1));
}

bool FirmwareUpdateSettings::setAutomaticDownload(const AnalyzerModelSet& models) const
{
    return writeWholeFile(automaticDownloadPath(), models.toText());
}

} // namespace Updates
