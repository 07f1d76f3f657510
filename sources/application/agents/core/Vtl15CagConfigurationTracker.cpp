#include "Vtl15CagConfigurationTracker.h"

#include "UserFiles.h"
#include "Vtl15Icc.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace Vtl15 {

namespace {

// A configuration file is small: its digest is taken from the whole of it; no digest for a file
// that cannot be read.
QByteArray digestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

} // namespace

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
    if (controller.loadSettingsFile(path) == Status_Ok) {
        m_currentFilePath = path;
        remember(path);
    }
    watchFile(path);
    emit signalConfigChanged();
}

Status Vtl15CagConfigurationTracker::saveUserSettings()
{
    Vtl15Icc controller;
    const Status status = controller.saveUserSettings(userName());
    if (status == Status_Ok) {
        const QString written = writableUserConfigurationFile(userName());
        remember(written);
        if (m_awaitedFile == written)
            watchFile(written);
    }
    return status;
}

Status Vtl15CagConfigurationTracker::saveAs(const QString& path)
{
    Vtl15Icc controller;
    const Status status = controller.saveSettingsFile(path);
    if (status == Status_Ok) {
        m_currentFilePath = path;
        remember(path);
    }
    return status;
}

Status Vtl15CagConfigurationTracker::saveSerialPortSettings()
{
    Vtl15Icc controller;
    const QString target =
        m_currentFilePath.isEmpty() ? writableUserConfigurationFile(userName()) : m_currentFilePath;
    const Status status = m_currentFilePath.isEmpty()
        ? controller.saveSerialPortSettings(userName())
        : controller.saveSerialPortSettingsFile(m_currentFilePath);
    if (status == Status_Ok)
        remember(target);
    return status;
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

void Vtl15CagConfigurationTracker::remember(const QString& path)
{
    m_knownPath = path;
    m_knownDigest = digestOf(path);
}

void Vtl15CagConfigurationTracker::slotWatchedFileChanged(const QString& path)
{
    // This program's own write: nothing new to load, the file is watched again (a write through
    // a temporary file replaces the watched one).
    if (path == m_knownPath && !m_knownDigest.isEmpty() && digestOf(path) == m_knownDigest) {
        watchFile(path);
        return;
    }
    slotFileChanged(path);
}

void Vtl15CagConfigurationTracker::slotFolderChanged()
{
    if (m_awaitedFile.isEmpty())
        return;
    const QString path = m_awaitedFile;
    if (QFileInfo(path).isFile())
        slotWatchedFileChanged(path);
    else
        watchFile(path);
}

} // namespace Vtl15
