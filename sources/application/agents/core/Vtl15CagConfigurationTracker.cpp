#include "Vtl15CagConfigurationTracker.h"

#include "UserFiles.h"
#include "Vtl15Icc.h"

#include <QtCore/QFileInfo>

namespace Vtl15 {

Vtl15CagConfigurationTracker::Vtl15CagConfigurationTracker()
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this,
            &Vtl15CagConfigurationTracker::slotFileChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &Vtl15CagConfigurationTracker::slotFolderChanged);
}

Status Vtl15CagConfigurationTracker::loadUserSettings()
{
    Vtl15Icc controller;
    const Status status = controller.loadUserSettings(userName());
    if (status != Status_Ok)
        qWarning() << "couldn't load default user settings";
    // Without a file in either folder, the one to wait for is where this program writes it.
    const QString file = userConfigurationFile(userName());
    watchFile(QFileInfo(file).isFile() ? file : writableUserConfigurationFile(userName()));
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
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_awaitedFile.clear();
    if (path.isEmpty())
        return;
    if (QFileInfo(path).isFile()) {
        m_watcher.addPath(path);
        return;
    }
    // A watcher cannot watch a file that is not there: the folder that will hold it is watched
    // (or, while that is missing too, its nearest existing parent).
    m_awaitedFile = path;
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return;
        folder = parent;
    }
    m_watcher.addPath(folder);
}

void Vtl15CagConfigurationTracker::slotFolderChanged()
{
    if (m_awaitedFile.isEmpty())
        return;
    const QString path = m_awaitedFile;
    if (QFileInfo(path).isFile())
        slotFileChanged(path);
    else
        watchFile(path);
}

} // namespace Vtl15
