#pragma once

#include "AnalyzerModelSet.h"
#include "SupportedFirmwareVersions.h"

#include <QtCore/QString>

namespace Updates {

// The three files of the firmware check: the supported versions delivered with this program
// version (read only), the versions last announced to the user, and the models whose firmware is
// downloaded without asking. A missing file reads as empty; the two the program writes are read
// as record files (readRecordFile: one that does not read at all is kept aside and reads as
// empty); files are written through QSaveFile.
class FirmwareUpdateSettings
{
public:
    // <firmware directory>supportedFirmwareVersions_<program version>.
    static QString deliveredVersionsPath();
    // <application data>/supportedFirmwareVersions.
    static QString announcedVersionsPath();
    // <application data>/automaticFirmwareDownload.
    static QString automaticDownloadPath();

    SupportedFirmwareVersions deliveredVersions() const;
    SupportedFirmwareVersions announcedVersions() const;
    bool setAnnouncedVersions(const SupportedFirmwareVersions& versions) const;
    AnalyzerModelSet automaticDownload() const;
    bool setAutomaticDownload(const AnalyzerModelSet& models) const;
};

} // namespace Updates
