#pragma once

#include "Vtl15CplInterharmonicsData.h"
#include "Vtl15CplInterharmonicsUser.h"
#include "Vtl15IplWireRecords.h"

namespace Vtl15 {

// The live interharmonics view model: per wire (L1, L2, L3, N) its live data and its user
// settings, and the wire whose interharmonics are shown. Changes of the data and the users are
// relayed as this model's own signals; it keeps the base's empty set-up.
class Vtl15CplInterharmonics
    : public Vtl15IplWireRecords<Vtl15CplInterharmonicsUser, Vtl15CplInterharmonicsData>
{
    Q_OBJECT

public:
    explicit Vtl15CplInterharmonics(QObject* parent = nullptr);
    ~Vtl15CplInterharmonics() override = default;

    // Copies the wire mask, the current wire, the users and the data without a signal.
    Vtl15CplInterharmonics& operator=(const Vtl15CplInterharmonics& other);

    // Copies the four users from another model; each user then emits signalConfigChanged().
    void assignUserSettings(const Vtl15CplInterharmonics& other);
};

} // namespace Vtl15
