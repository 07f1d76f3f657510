#include "Vtl15CclR18.h"

namespace Vtl15 {

std::atomic<Vtl15IalR35*> Vtl15CclR18::s_programR18Adapter{nullptr};

void Vtl15CclR18::setProgramR18LiveAdapter(Vtl15IalR35* adapter)
{
    s_programR18Adapter = adapter;
}

Vtl15IalR35* Vtl15CclR18::liveAdapter() const
{
    Vtl15IalR35* own = s_programR18Adapter.load();
    return own ? own : Vtl15CclR35::liveAdapter();
}

Vtl15CclR18::Vtl15CclR18(Vtl15IetR35Processor* processor, QObject* parent)
    : Vtl15CclR35(processor, parent)
    , m_r18Processor(processor)
{
}

Vtl15CclR18::~Vtl15CclR18() = default;

QSet<Vtl15Imo::Operation> Vtl15CclR18::supportedOperations() const
{
    QSet<Vtl15Imo::Operation> operations = Vtl15CclR35::supportedOperations();
    operations.remove(Vtl15Imo::Operation_Interharmonics);
    return operations;
}

} // namespace Vtl15
