#include "Vtl15CctR43TaskSpoolerCard.h"

#include "Vtl15CcfR43Card.h"
#include "Vtl15CcsR43Card.h"

namespace Vtl15 {

Vtl15CctR43TaskSpoolerCard::Vtl15CctR43TaskSpoolerCard(const QString& moduleName, QObject* parent)
    : Vtl15CctR35TaskSpoolerCard(std::make_unique<Vtl15CcsR43Card>(moduleName),
                                 std::make_unique<Vtl15CcfR43Card>(), parent)
{
}

Vtl15CctR43TaskSpoolerCard::~Vtl15CctR43TaskSpoolerCard() = default;

} // namespace Vtl15
