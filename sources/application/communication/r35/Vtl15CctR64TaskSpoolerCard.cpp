#include "Vtl15CctR64TaskSpoolerCard.h"

#include "Vtl15CcfR64Card.h"
#include "Vtl15CcsR64Card.h"

namespace Vtl15 {

Vtl15CctR64TaskSpoolerCard::Vtl15CctR64TaskSpoolerCard(const QString& moduleName, QObject* parent)
    : Vtl15CctR35TaskSpoolerCard(std::make_unique<Vtl15CcsR64Card>(moduleName),
                                 std::make_unique<Vtl15CcfR64Card>(), parent)
{
}

Vtl15CctR64TaskSpoolerCard::~Vtl15CctR64TaskSpoolerCard() = default;

} // namespace Vtl15
