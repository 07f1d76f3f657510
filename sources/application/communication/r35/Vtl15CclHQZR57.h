#pragma once

#include "Vtl15CclHQZR57OperationProcessor.h"
#include "Vtl15CclR35.h"

namespace Vtl15 {

// The live-data handler of the HQZ-R57: the R35 one without interharmonics, its analyzer status in
// the HQZ-R57 layout. Threads as for Vtl15CclR35.
class Vtl15CclHQZR57 : public Vtl15CclR35
{
    Q_OBJECT

public:
    // processor: the exchange of the operation processor, not owned; null: the standard one.
    explicit Vtl15CclHQZR57(Vtl15IetR35Processor* processor = nullptr, QObject* parent = nullptr);
    ~Vtl15CclHQZR57() override;

    // The R35 set without Operation_Interharmonics.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    Vtl15CclR35OperationProcessor& operationProcessor() override { return m_r57Processor; }

private:
    Vtl15CclHQZR57OperationProcessor m_r57Processor;
};

} // namespace Vtl15
