#include "Vtl15CctR69TaskSpoolerCard.h"

#include "Vtl15CcfR69Card.h"
#include "Vtl15CcsR69Card.h"

namespace Vtl15 {

Vtl15CctR69TaskSpoolerCard::Vtl15CctR69TaskSpoolerCard(const QString& moduleName, QObject* parent)
    : Vtl15CctR35TaskSpoolerCard(std::make_unique<Vtl15CcsR69Card>(moduleName),
                                 std::make_unique<Vtl15CcfR69Card>(), parent)
{
}

Vtl15CctR69TaskSpoolerCard::~Vtl15CctR69TaskSpoolerCard() = default;

Vtl15CctR69TaskSpoolerCard::Vtl15CctR69TaskSpoolerCard(std::unique_ptr<Vtl15CcsR35Card> session,
                                                       std::unique_ptr<Vtl15CcfR35Card> files,
                                                       QObject* parent)
    : Vtl15CctR35TaskSpoolerCard(std::move(session), std::move(files), parent)
{
}

} // namespace Vtl15
