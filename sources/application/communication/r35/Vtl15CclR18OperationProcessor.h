#pragma once

#include "Vtl15CclR35OperationProcessor.h"

namespace Vtl15 {

// The live operation processor of the R18: the R35 one without interharmonics, its waveforms
// without the voltage of the neutral wire. A plain object of the R18 live handler.
class Vtl15CclR18OperationProcessor : public Vtl15CclR35OperationProcessor
{
public:
    using Vtl15CclR35OperationProcessor::Vtl15CclR35OperationProcessor;

    // Two periods of the voltages of L1 to L3 among the wires asked for and, when asked, the
    // currents of every such wire, N included, in one exchange of their own. Status_NotConnected
    // without a connected unit, checked here too, with the point data left as they are.
    Status waveforms(Vtl15Imo& operation, Vtl15CmlR35& data) override;
    // Status_NotSupported; nothing is sent.
    Status interharmonics(Vtl15Imo& operation, Vtl15CmlR35& data) override;
};

} // namespace Vtl15
