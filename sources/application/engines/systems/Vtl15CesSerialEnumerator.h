#pragma once

#include <QtCore/QStringList>

#include <functional>

namespace Vtl15 {

// Names of the serial ports present, for the port lists of the serial media options and the
// serial transports.
class Vtl15CesSerialEnumerator
{
public:
    // Gives port names in place of the system's list.
    using PortLister = std::function<QStringList()>;

    virtual ~Vtl15CesSerialEnumerator() = default;

    // The name of every port that Qt's serial-port module lists as available, in its order; or
    // what the installed lister gives. Any thread.
    static QStringList ports();

    // Replaces the system's list process-wide (pseudo-terminals of a simulated analyzer are not
    // in it); an empty lister restores the system's list. Any thread.
    static void setPortLister(PortLister lister);
};

} // namespace Vtl15
