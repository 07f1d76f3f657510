#pragma once

#include "Vtl15CplHarmonicsData.h"
#include "Vtl15CplHarmonicsUser.h"
#include "Vtl15Ipl.h"

#include <array>

namespace Vtl15 {

// The live harmonics view model: per wire (L1, L2, L3, N) its live data and its user settings, and
// the wire whose harmonics are shown. Changes of the data and the users are relayed as this model's
// own signals; it keeps the base's empty set-up.
class Vtl15CplHarmonics : public Vtl15Ipl
{
    Q_OBJECT

public:
    explicit Vtl15CplHarmonics(QObject* parent = nullptr);
    ~Vtl15CplHarmonics() override = default;

    // Copies the wire masks, the current wire, the users and the data without a signal.
    Vtl15CplHarmonics& operator=(const Vtl15CplHarmonics& other);

    // The records of a wire; a wire other than L1, L2, L3, N gives those of L1.
    Vtl15CplHarmonicsUser& user(Wire wire);
    const Vtl15CplHarmonicsUser& user(Wire wire) const;
    Vtl15CplHarmonicsData& data(Wire wire);
    const Vtl15CplHarmonicsData& data(Wire wire) const;

    // The wire whose harmonics are shown; a plain value, no signal.
    Wire currentWire() const { return m_currentWire; }
    void setCurrentWire(Wire wire) { m_currentWire = wire; }

    // Wires whose voltage and current harmonics can be shown, and wires whose harmonics powers
    // can be shown; stored and signalled as setWires.
    Wires harmonicsWires() const { return m_harmonicsWires; }
    void setHarmonicsWires(Wires wires, bool force = false);
    Wires powerWires() const { return m_powerWires; }
    void setPowerWires(Wires wires, bool force = false);

    // Copies the four users from another model; each user then emits signalConfigChanged().
    void assignUserSettings(const Vtl15CplHarmonics& other);

    void clearData() override;

private:
    std::array<Vtl15CplHarmonicsUser, 4> m_users;
    std::array<Vtl15CplHarmonicsData, 4> m_data;
    Wire m_currentWire = Wire_L1;
    Wires m_harmonicsWires;
    Wires m_powerWires;
};

} // namespace Vtl15
