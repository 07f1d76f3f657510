#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// Makes an analyzer in mass-storage mode leave it by suspending the USB storage device mounted at
// a path. The work is done by a helper program outside the application, given the mount path
// without a trailing separator as its one argument, which ends with 0 on success. Stateless;
// blocks the calling thread (the transfer commander's) until the helper ends.
//
// The helper is "bin/linux/disable" in the application's folder, or the program named by the
// environment variable VTL_USB_STORAGE_SUSPENDER (the tests' stand-in). There is no elevation
// prompt on this platform; the helper runs with the application's rights.
class Vtl15CesUsbStorageSuspender
{
public:
    // How long the helper may run before it is killed and the suspend counts as failed.
    static constexpr int kHelperTimeoutMs = 60000;

    virtual ~Vtl15CesUsbStorageSuspender() = default;

    // True when the helper ended normally with exit code 0.
    static bool suspend(const QString& mountPath);
    // The mount path as the helper receives it: native separators, a trailing one cut.
    static QString helperArgument(const QString& mountPath);
    // The helper program's path.
    static QString helperProgram();
    // Runs a program, waits at most timeoutMs for it and gives its exit code; -1 when it could
    // not be started, -2 when it crashed or did not end in time (it is killed then).
    static int runAndWait(const QString& program, const QStringList& arguments,
                          int timeoutMs = kHelperTimeoutMs);
};

} // namespace Vtl15
