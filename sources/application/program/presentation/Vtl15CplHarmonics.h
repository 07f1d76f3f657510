#pragma once

#include "Vtl15CplHarmonicsData.h"
#include "Vtl15CplHarmonicsUser.h"
#include "Vtl15IplWireRecords.h"

namespace Vtl15 {

// The live harmonics view model: per wire (L1, L2, L3, N) its live data and its user settings, and
// the wire whose harmonics are shown. Changes of the data and the users are relayed as this model's
// own signals; it keeps the base's empty set-up.
class Vtl15CplHarmonics : public Vtl15IplWireRecords<Vtl15CplHarmonicsUser, Vtl15CplHarmonicsData>
{
    Q_OBJECT

public:
    explicit Vtl15CplHarmonics(QObject* parent = nullptr);
    ~Vtl15CplHarmonics() override = default;

    // Copies the wire masks, the current wire, the users and the data without a signal.
    Vtl15CplHarmonics& operator=(const Vtl15CplHarmonics& other);

    // Wires whose voltage and current harmonics can be shown, and wires whose harmonics powers
    // can be shown; stored and signalled as setWires.
    Wires harmonicsWires() const { return m_harmonicsWires; }
    void setHarmonicsWires(Wires wires, bool force = false);
    Wires powerWires() const { return m_powerWires; }
    void setPowerWires(Wires wires, bool force = false);

    // Copies the four users from another model; each user then emits signalConfigChanged().
    void assignUserSettings(const Vtl15CplHarmonics& other);

private:
    Wires m_harmonicsWires;
    Wires m_powerWires;
};

} // namespace Vtl15
