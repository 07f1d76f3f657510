#pragma once

#include "Vtl15CclR35.h"
#include "Vtl15CclR57OperationProcessor.h"

namespace Vtl15 {

// The live-data handler of the R57: the R35 one without interharmonics, its analyzer status in
// the R57 layout. Threads as for Vtl15CclR35.
class Vtl15CclR57 : public Vtl15CclR35
{
    Q_OBJECT

public:
    // processor: the exchange of the operation processor, not owned; null: the standard one.
    explicit Vtl15CclR57(Vtl15IetR35Processor* processor = nullptr, QObject* parent = nullptr);
    ~Vtl15CclR57() override;

    // The R35 set without Operation_Interharmonics.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    Vtl15CclR35OperationProcessor& operationProcessor() override { return m_r57Processor; }

private:
    Vtl15CclR57OperationProcessor m_r57Processor;
};

} // namespace Vtl15
