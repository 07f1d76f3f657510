#include "Vtl15Icc.h"

#include "UserFiles.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CsxmApplicationFile.h"

namespace Vtl15 {

namespace {

Vtl15CsxmApplicationFile configurationFile()
{
    Vtl15CsxmApplication::Groups groups;
    groups.configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    groups.liveMode = Vtl15CagPresenterLiveMode::instance()->liveMode();
    groups.analysis = Vtl15CagPresenterAnalysisConfiguration::instance()->configuration();
    groups.reportAdditionalData = Vtl15CagPresenterReport::instance()->standardAdditionalData();
    groups.exportModel = Vtl15CagPresenterExport::instance()->exportModel();
    groups.media = Vtl15CagPresenterMedia::instance()->media();
    return Vtl15CsxmApplicationFile(groups, nullptr);
}

} // namespace

Status Vtl15Icc::loadUserSettings(const QString& userName)
{
    return loadSettingsFile(userConfigurationFile(userName));
}

Status Vtl15Icc::loadSettingsFile(const QString& path)
{
    // The file codec writes the warning and puts the factory settings in place on a failure.
    Vtl15CsxmApplicationFile file = configurationFile();
    return file.load(path) == Status_Ok ? Status_Ok : Status_NotSet;
}

Status Vtl15Icc::saveUserSettings(const QString& userName)
{
    return saveSettingsFile(writableUserConfigurationFile(userName));
}

Status Vtl15Icc::saveSettingsFile(const QString& path)
{
    Vtl15CsxmApplicationFile file = configurationFile();
    return file.save(path);
}

int Vtl15Icc::loadFactorySettings()
{
    Vtl15CsxmApplicationFile file = configurationFile();
    file.applyFactorySettings();
    return 0;
}

} // namespace Vtl15
