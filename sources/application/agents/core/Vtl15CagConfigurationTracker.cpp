#include "Vtl15CagConfigurationTracker.h"

#include "UserFiles.h"
#include "Vtl15Icc.h"

namespace Vtl15 {

Vtl15CagConfigurationTracker::Vtl15CagConfigurationTracker()
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this,
            &Vtl15CagConfigurationTracker::slotFileChanged);
}

Status Vtl15CagConfigurationTracker::loadUserSettings()
{
    Vtl15Icc controller;
    const Status status = controller.loadUserSettings(userName());
    if (status != Status_Ok)
        qWarning() << "couldn't load default user settings";
    watchFile(userConfigurationFile(userName()));
    emit signalConfigChanged();
    return status;
}

void Vtl15CagConfigurationTracker::slotFileChanged(const QString& path)
{
    Vtl15Icc controller;
    if (controller.loadSettingsFile(path) == Status_Ok)
        m_currentFilePath = path;
    watchFile(path);
    emit signalConfigChanged();
}

Status Vtl15CagConfigurationTracker::saveUserSettings()
{
    Vtl15Icc controller;
    return controller.saveUserSettings(userName());
}

Status Vtl15CagConfigurationTracker::saveAs(const QString& path)
{
    Vtl15Icc controller;
    const Status status = controller.saveSettingsFile(path);
    if (status == Status_Ok)
        m_currentFilePath = path;
    return status;
}

Status Vtl15CagConfigurationTracker::saveSerialPortSettings()
{
    Vtl15Icc controller;
    if (!m_currentFilePath.isEmpty())
        return controller.saveSerialPortSettingsFile(m_currentFilePath);
    return controller.saveSerialPortSettings(userName());
}

void Vtl15CagConfigurationTracker::watchFile(const QString& path)
{
    const QStringList files = m_watcher.files();
    if (!files.isEmpty())
        m_watcher.removePaths(files);
    m_watcher.addPath(path);
}

} // namespace Vtl15
