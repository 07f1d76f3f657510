#pragma once

#include <QtCore/QFileSystemWatcher>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <atomic>
#include <memory>
#include <thread>

class QLocalServer;
class QLockFile;

namespace Vtl15 {

class TemporariesLock;

// The application object: organisation "TARVOS", application "Vantrel", one running instance
// per user. The first instance holds a lock file in the user folder and listens on a local
// socket that only this user may open; a later start hands its arguments over there and ends
// (initialise gives its non-zero exit status), so two instances never share the log, the
// configuration or the registered-analyzers file.
//
// A scripted run (any scripted-run option on the command line) is an automation and takes no
// part in that rule: it neither hands over nor claims the instance, and runs beside whatever the
// user has open to its own result file. It logs into its own log file, writes none of the user's
// shared files and leaves the temporary files of other processes alone. GUI thread.
class Vtl15CamApplication : public QApplication
{
    Q_OBJECT

public:
    // The exit status of a start that handed its arguments to the running instance.
    static constexpr int kHandedOverExitStatus = 1;
    // How long a second start waits for the running instance to take its message.
    static constexpr int kMessageTimeoutMs = 3000;

    Vtl15CamApplication(int& argc, char** argv);
    ~Vtl15CamApplication() override;

    // The application object; without one the warning "Vtl15CamApplication object not created"
    // and null.
    static Vtl15CamApplication* instance();

    // 0 when this is the running instance and the start goes on (see the source for the
    // steps); kHandedOverExitStatus when another instance of the user runs (it got the
    // arguments).
    int initialise();
    bool isRunning() const { return m_otherInstance; }
    // A scripted-run option is on the command line (known after initialise).
    bool isScriptedRun() const { return m_scriptedRun; }
    // Emits signalAboutToStart(), then runs the event loop.
    int exec();
    // Ends the event loops with status (QCoreApplication::exit), also when the program's loop
    // does not run yet: Qt forgets an exit asked for before that loop starts (inside a message
    // that the opening of the start-up's file shows, or during the start-up itself), so exec
    // then ends its loop at once, with that status and the quit's usual clean-up. GUI thread.
    static void exitProgram(int status);
    QStringList arguments() const { return QCoreApplication::arguments(); }
    // An argument after the program path names an existing path.
    bool hasFileArgument() const;
    // What the start leaves until the main window is painted, done once: the left-over
    // temporary files of ended processes removed (by the user's instance, as initialise
    // decided). The start-up flow runs it once the window is up; exec runs it when nothing did
    // before, so it is always done before the event loop opens a file of the command line.
    void finishStartAfterFirstPaint();

    // The instance key of this user: the lock file and the local server name.
    static QString lockFilePath();
    static QString serverName();
    // Sends a message to the running instance; false when none took it in time.
    static bool sendMessage(const QString& message, int timeoutMs = kMessageTimeoutMs);

signals:
    void signalAboutToStart();
    // A message of a later start of this user (its quoted arguments).
    void messageReceived(const QString& message);

public slots:
    void slotAboutToQuit();
    void slotFileChanged(const QString& path);

private:
    // Gives the transfer commander's Wi-Fi connector thread the media settings and the
    // discovery connector.
    void attachWiFiDiscovery();
    // Creates the style-sheet tracker and applies the sheet of the default locale's country.
    void applyStyleSheets();
    // Takes the instance lock on a worker (the lock file is written through to the disk, which
    // may take a while) while the start goes on with what touches no file; finishClaim waits for
    // it and starts the server. False when another instance holds the lock.
    void startClaim();
    bool finishClaim();
    // The left-over temporary files of earlier processes removed, unless a scripted run beside
    // this instance keeps temporaries of its own.
    void removeStaleTemporaries();
    // A scripted run's own log, the shared user files left alone, its temporaries announced.
    void startBesideOtherInstances();
    void slotNewConnection();
    void slotRegisteredFileSettled();

    QFileSystemWatcher m_watcher;
    // A change of the registered-analyzers file is read once it has settled: an editor that
    // writes the file in place shows it empty or cut for a moment, and that moment is no
    // unreadable file to keep aside.
    QTimer m_registeredSettle;
    std::unique_ptr<QLockFile> m_lock;
    std::thread m_claim;
    std::atomic<bool> m_claimed{false};
    std::unique_ptr<TemporariesLock> m_temporaries;
    QLocalServer* m_server = nullptr;
    bool m_otherInstance = false;
    bool m_scriptedRun = false;
    bool m_staleTemporariesPending = false;
};

} // namespace Vtl15
