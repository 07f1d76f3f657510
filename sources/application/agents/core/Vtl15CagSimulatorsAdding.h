#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CagRegisteredDevices;
class Vtl15IcgMainModule;

// Registers one simulated analyzer for each installed simulator model, so that every
// installation offers the simulators without any user action.
class Vtl15CagSimulatorsAdding : public QObject
{
    Q_OBJECT

public:
    // The simulators' fixed link: the local host on this port, opened with this access code
    // (it opens only the local simulator).
    static constexpr quint16 kSimulatorPort = 4001;
    static QString simulatorCode() { return QStringLiteral("472"); }

    // Removes the legacy simulator entry, then adds a simulator unit for every installed
    // simulator module whose module identifier is not registered yet; a registered one (under any
    // serial) is left as the user edited it.
    static void addMissingSimulators(Vtl15CagRegisteredDevices& devices);
    static void addSimulator(Vtl15CagRegisteredDevices& devices, Vtl15IcgMainModule* module);
    // The model's letter prefix (its serial pattern without digits, dashes and brackets) padded
    // with "0" to the serial length, or cut to it.
    static QString simulatorSerial(const QString& serialPattern, int serialLength);
    // Removes the unit "OQT-R18P" with the legacy simulator serial wherever it stands.
    static void removeLegacySimulator(Vtl15CagRegisteredDevices& devices,
                                      const QString& legacySerial);
};

} // namespace Vtl15
