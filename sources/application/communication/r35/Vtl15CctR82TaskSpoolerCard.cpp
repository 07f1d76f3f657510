#include "Vtl15CctR82TaskSpoolerCard.h"

#include "Vtl15CcfR82Card.h"
#include "Vtl15CcsR82Card.h"

namespace Vtl15 {

Vtl15CctR82TaskSpoolerCard::Vtl15CctR82TaskSpoolerCard(const QString& moduleName, QObject* parent)
    : Vtl15CctR69TaskSpoolerCard(std::make_unique<Vtl15CcsR82Card>(moduleName),
                                 std::make_unique<Vtl15CcfR82Card>(), parent)
{
}

Vtl15CctR82TaskSpoolerCard::~Vtl15CctR82TaskSpoolerCard() = default;

} // namespace Vtl15
