#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// Names of the serial ports of USB serial converters with a given USB vendor and product
// identifier: the ports the system lists with both identifiers, then the ports of the virtual-port
// registry (pseudo-terminals of a simulated analyzer carry no USB identity, so whoever creates one
// registers it here under the identity of the model it plays). Any thread.
//
// The registry is one text file, shared with the analyzer simulator, with one line per port:
// "vvvv:pppp=port" (both identifiers as four hexadecimal digits, the port name or device path).
// A lock file next to it guards every change. Entries whose device path no longer exists are
// skipped.
class Vtl15CesUsbSerialEnumerator
{
public:
    virtual ~Vtl15CesUsbSerialEnumerator() = default;

    // The system's matching ports in its order, then the registry's in its line order; each name
    // once.
    static QStringList ports(quint16 vendorId, quint16 productId);

    // The registry file: the environment variable VTL_VIRTUAL_PORTS when set, else
    // "vantrel-ports" in the user's runtime folder (asked of the system once per value of
    // XDG_RUNTIME_DIR).
    static QString registryFile();
    // Adds the line of a port to the file (replacing an earlier line of the same port); false
    // when it cannot be written.
    static bool registerPort(const QString& file, quint16 vendorId, quint16 productId,
                             const QString& portName);
    // Removes the line of a port; true when none is left.
    static bool unregisterPort(const QString& file, const QString& portName);
    // The port of one registry line with exactly these identifiers, else an empty text.
    static QString parseRegistryLine(const QString& line, quint16 vendorId, quint16 productId);
};

} // namespace Vtl15
