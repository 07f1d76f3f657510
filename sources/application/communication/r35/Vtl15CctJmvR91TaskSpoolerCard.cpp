/*
 * Builds on the R57 card spooler, giving it the module name and a JMV-R91 card files handler that
 * is created here and moved into the base.
 */
#include "Vtl15CctJmvR91TaskSpoolerCard.h"

#include "CardFilesControllerJmvR91.h"

namespace Vtl {

Vtl15CctJmvR91TaskSpoolerCard::Vtl15CctJmvR91TaskSpoolerCard(const QString& moduleName,
                                                             QObject* parent)
    : Vtl15::Vtl15CctR57TaskSpoolerCard(moduleName, std::make_unique<CardFilesControllerJmvR91>(),
                                        parent)
{
}

Vtl15CctJmvR91TaskSpoolerCard::~Vtl15CctJmvR91TaskSpoolerCard() = default;

} // namespace Vtl
