#pragma once

#include "Vtl15CclR18OperationProcessor.h"
#include "Vtl15CclR35.h"

namespace Vtl15 {

// The live-data handler of the R18: the R35 one without interharmonics, over the R18 operation
// processor. Threads as for Vtl15CclR35.
class Vtl15CclR18 : public Vtl15CclR35
{
    Q_OBJECT

public:
    // processor: the exchange of the operation processor, not owned; null: the standard one.
    explicit Vtl15CclR18(Vtl15IetR35Processor* processor = nullptr, QObject* parent = nullptr);
    ~Vtl15CclR18() override;

    // The R35 set without Operation_Interharmonics.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    Vtl15CclR35OperationProcessor& operationProcessor() override { return m_r18Processor; }
    // The R18's own program adapter once installed, else the family's.
    Vtl15IalR35* liveAdapter() const override;
    // The R18 adapter of every R18 handler that was given none, installed once by the program at
    // start; not owned, null: the family's.
    static void setProgramR18LiveAdapter(Vtl15IalR35* adapter);

private:
    static std::atomic<Vtl15IalR35*> s_programR18Adapter;
    Vtl15CclR18OperationProcessor m_r18Processor;
};

} // namespace Vtl15
