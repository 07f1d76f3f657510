#include "Vtl15CctR57TaskSpoolerCard.h"

#include "Vtl15CcsR57Card.h"

namespace Vtl15 {

Vtl15CctR57TaskSpoolerCard::Vtl15CctR57TaskSpoolerCard(const QString& moduleName, QObject* parent)
    : Vtl15CctR57TaskSpoolerCard(moduleName, std::make_unique<Vtl15CcfR57Card>(), parent)
{
}

Vtl15CctR57TaskSpoolerCard::~Vtl15CctR57TaskSpoolerCard() = default;

Vtl15CctR57TaskSpoolerCard::Vtl15CctR57TaskSpoolerCard(const QString& moduleName,
                                                       std::unique_ptr<Vtl15CcfR57Card> files,
                                                       QObject* parent)
    : Vtl15CctR35TaskSpoolerCard(std::make_unique<Vtl15CcsR57Card>(moduleName), std::move(files),
                                 parent)
{
}

} // namespace Vtl15
