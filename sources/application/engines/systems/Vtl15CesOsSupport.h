#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// What the program needs of the operating system beyond Qt: the installer switches of the
// command line, starting programs, and the driver and application installer actions. On this
// platform there is no 32-on-64-bit layer, no elevation prompt and no driver installer: those
// operations report that they are not available and change nothing. Stateless; meant for the
// GUI thread at start-up.
class Vtl15CesOsSupport
{
public:
    enum InstallerAction : int {
        InstallerAction_Uninstall = 0,
        InstallerAction_InstallDrivers = 1,
        InstallerAction_Continue = 2,
        InstallerAction_None = 3
    };

    virtual ~Vtl15CesOsSupport() = default;

    // Always false here.
    static bool isWow64Process();
    // The first argument that begins with "/u", equals "/d" or equals "/c" decides.
    static InstallerAction installerAction(const QStringList& arguments);
    // The text after "=" of the first argument "/u=<code>"; empty without one.
    static QString productCode(const QStringList& arguments);
    // Starts the program with its arguments passed one by one (no shell, no command line to
    // split), waits for it and gives its exit code; -1 when it could not run or crashed.
    static int run(const QString& program, const QStringList& arguments);
    // Starts the program detached, without elevation; 0 when it started, else 1.
    static int runElevated(const QString& program, const QStringList& arguments);
    // Starts a downloaded installer detached, without arguments (the path is passed as the
    // program itself, so spaces need no quoting); true when it started.
    static bool startInstaller(const QString& path);
    // Not available here: a warning, and 1.
    static int installDrivers();
    static int uninstallDrivers();
    static int uninstallApplication(const QStringList& arguments);
    // Whether a process of that id exists, whoever it belongs to.
    static bool isProcessRunning(qint64 processId);
    // The id of the user this program runs as, in the form file owners are given in.
    static uint currentUserId();
};

} // namespace Vtl15
