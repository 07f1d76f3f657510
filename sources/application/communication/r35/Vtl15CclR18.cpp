#include "Vtl15CclR18.h"

namespace Vtl15 {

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
