#pragma once

#include "Vtl15IagSingleton.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

// Keeps the program configuration in step with its file: loads the configuration of the user
// "DefaultUser" at start-up, watches the file in use and reloads it when it changes, loads
// another file on request and saves under the user's name or a chosen path. Emits
// signalConfigChanged() after every load attempt. A change of the watched file that only this
// program made (the contents it last loaded or wrote) is not loaded again: the configuration in
// memory is already what the file holds. GUI thread.
class Vtl15CagConfigurationTracker : public QObject,
                                     public Vtl15IagSingleton<Vtl15CagConfigurationTracker>
{
    Q_OBJECT

public:
    Vtl15CagConfigurationTracker();
    ~Vtl15CagConfigurationTracker() override = default;

    static QString userName() { return QStringLiteral("DefaultUser"); }

    // Loads "DefaultUser" (factory settings and "couldn't load default user settings" when it
    // cannot be read), watches its file. The load status.
    Status loadUserSettings();
    Status saveUserSettings();
    // Writes to the path; the path becomes the current file only when it was written.
    Status saveAs(const QString& path);
    QString currentFilePath() const { return m_currentFilePath; }
    // Rewrites the serial-port element of the current file, or of the "DefaultUser" file when
    // there is no current file; the rest of the file is kept (see Vtl15Icc).
    Status saveSerialPortSettings();
    // Watches only this file. A file that is not there yet is loaded as soon as it is written:
    // its nearest existing folder is watched until then.
    void watchFile(const QString& path);
    QStringList watchedFiles() const { return m_watcher.files(); }

public slots:
    // Loads the file (factory settings when it cannot be read), watches it, signals. The path
    // becomes the current file when it was read.
    void slotFileChanged(const QString& path);

private slots:
    void slotWatchedFileChanged(const QString& path);
    void slotFolderChanged();

signals:
    void signalConfigChanged();

private:
    // Remembers the contents of the file as this program last loaded or wrote it.
    void remember(const QString& path);

    QString m_currentFilePath;
    // The path and digest of the contents this program last loaded or wrote.
    QString m_knownPath;
    QByteArray m_knownDigest;
    // The watched file while it does not exist.
    QString m_awaitedFile;
    QFileSystemWatcher m_watcher;
};

} // namespace Vtl15
