#pragma once

#include <QtCore/QStringList>

#include <functional>

namespace Vtl15 {

// Names of the serial ports present, for the port lists of the serial media options and the
// RS-232 transport: the ports the system lists, then the serial devices the environment variable
// VTL_SERIAL_PORTS names. A pseudo-terminal (a simulated analyzer's line, a port forwarded from
// another machine) is not in the system's list, and an RS-232 port has no USB identity to be
// registered under, so such a device is named there: device paths separated by the platform's
// path-list separator (":" here), each kept while it exists.
class Vtl15CesSerialEnumerator
{
public:
    // Gives port names in place of the system's list.
    using PortLister = std::function<QStringList()>;

    virtual ~Vtl15CesSerialEnumerator() = default;

    // The name of every port that Qt's serial-port module lists as available, in its order (or
    // what the installed lister gives), then the configured devices in their order; a configured
    // device that is a port named before it (also through a link) is not named twice. Any
    // thread.
    static QStringList ports();

    // The devices VTL_SERIAL_PORTS names that exist, in its order, each once; read anew on every
    // call. Any thread.
    static QStringList configuredDevices();

    // Replaces the system's list process-wide (the configured devices still follow it); an
    // empty lister restores the system's list. Any thread.
    static void setPortLister(PortLister lister);
};

} // namespace Vtl15
