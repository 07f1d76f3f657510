#pragma once

#include <QtCore/QString>

namespace Vtl {

// The virtual-port registry: a text file through which the application's serial enumeration
// finds the simulator's pseudo-terminals under the USB identity of a real analyzer, because a pty
// has no USB vendor and product identifiers. One line per port, "vvvv:pppp=/dev/pts/7" (the
// identifiers as four hexadecimal digits each). The simulator adds a line when a pty opens and
// removes it when the pty closes; several simulators may share one file (a lock file guards each
// change). The file is named by --registry or the environment variable VTL_VIRTUAL_PORTS.
class SimPortRegistry
{
public:
    // The variable that names the registry file for both sides.
    static constexpr const char* kEnvironmentVariable = "VTL_VIRTUAL_PORTS";

    struct UsbIdentity
    {
        quint16 vendor = 0;
        quint16 product = 0;
    };

    // The identity the program's serial enumeration looks for with the model's family (its USB
    // identity table); a model without a row gets the one of "OQT-R35".
    static UsbIdentity identityOf(const QString& model);
    static QString line(const UsbIdentity& identity, const QString& portPath);

    // Adds or removes the line of portPath; an empty file path does nothing. False when the
    // file cannot be written.
    static bool add(const QString& filePath, const UsbIdentity& identity, const QString& portPath);
    static bool remove(const QString& filePath, const QString& portPath);
};

} // namespace Vtl
