#pragma once

#include "Vtl15ImoFactory.h"

namespace Vtl15 {

// The program's operation factory: the commanders' batches are Vtl15CmotBatch, their disconnects
// Vtl15CmotUnitDisconnect and their access-point reads Vtl15CmotGsmApnConfigRead. Holds no data,
// so one object serves every thread.
class Vtl15CmoFactory final : public Vtl15ImoFactory
{
public:
    std::unique_ptr<Vtl15ImotBatch> createBatch() const override;
    std::unique_ptr<Vtl15Imo> createUnitDisconnect(bool lost) const override;
    bool readUnitDisconnect(const Vtl15Imo& operation, bool* lost) const override;
    std::unique_ptr<Vtl15Imo> createGsmApnConfigRead() const override;
    // The address as text ("" when the analyzer gave none) and the port.
    bool readGsmApnAddress(const Vtl15Imo& operation, QString* address,
                           quint16* port) const override;
};

} // namespace Vtl15
