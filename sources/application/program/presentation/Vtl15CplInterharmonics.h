#pragma once

#include "Vtl15CplInterharmonicsData.h"
#include "Vtl15CplInterharmonicsUser.h"
#include "Vtl15Ipl.h"

#include <array>

namespace Vtl15 {

// The live interharmonics view model: per wire (L1, L2, L3, N) its live data and its user
// settings, and the wire whose interharmonics are shown. Changes of the data and the users are
// relayed as this model's own signals; it keeps the base's empty set-up.
class Vtl15CplInterharmonics : public Vtl15Ipl
{
    Q_OBJECT

public:
    explicit Vtl15CplInterharmonics(QObject* parent = nullptr);
    ~Vtl15CplInterharmonics() override = default;

    // Copies the wire masks, the current wire, the users and the data without a signal.
    Vtl15CplInterharmonics& operator=(const Vtl15CplInterharmonics& other);

    // The records of a wire; a wire other than L1, L2, L3, N gives those of L1.
    Vtl15CplInterharmonicsUser& user(Wire wire);
    const Vtl15CplInterharmonicsUser& user(Wire wire) const;
    Vtl15CplInterharmonicsData& data(Wire wire);
    const Vtl15CplInterharmonicsData& data(Wire wire) const;

    // The wire whose interharmonics are shown; a plain value, no signal.
    Wire currentWire() const { return m_currentWire; }
    void setCurrentWire(Wire wire) { m_currentWire = wire; }

    // Copies the four users from another model; each user then emits signalConfigChanged().
    void assignUserSettings(const Vtl15CplInterharmonics& other);

    void clearData() override;

private:
    std::array<Vtl15CplInterharmonicsUser, 4> m_users;
    std::array<Vtl15CplInterharmonicsData, 4> m_data;
    Wire m_currentWire = Wire_L1;
};

} // namespace Vtl15
