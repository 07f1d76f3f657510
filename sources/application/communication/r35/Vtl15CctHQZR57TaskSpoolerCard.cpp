/*
 * Creates the HQZ-R57 card session and card files handler and moves both into the R35 card
 * spooler; only the session is given the module name.
 */
#include "Vtl15CctHQZR57TaskSpoolerCard.h"

#include "Vtl15CcfHQZR57Card.h"
#include "Vtl15CcsHQZR57Card.h"

namespace Vtl15 {

Vtl15CctHQZR57TaskSpoolerCard::Vtl15CctHQZR57TaskSpoolerCard(const QString& moduleName,
                                                             QObject* parent)
    : Vtl15CctR35TaskSpoolerCard(std::make_unique<Vtl15CcsHQZR57Card>(moduleName),
                                 std::make_unique<Vtl15CcfHQZR57Card>(), parent)
{
}

Vtl15CctHQZR57TaskSpoolerCard::~Vtl15CctHQZR57TaskSpoolerCard() = default;

} // namespace Vtl15
