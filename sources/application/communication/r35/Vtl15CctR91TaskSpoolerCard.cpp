#include "Vtl15CctR91TaskSpoolerCard.h"

#include "CardFilesControllerR91.h"

namespace Vtl {

Vtl15CctR91TaskSpoolerCard::Vtl15CctR91TaskSpoolerCard(const QString& moduleName, QObject* parent)
    : Vtl15::Vtl15CctR57TaskSpoolerCard(moduleName, std::make_unique<CardFilesControllerR91>(),
                                        parent)
{
}

Vtl15CctR91TaskSpoolerCard::~Vtl15CctR91TaskSpoolerCard() = default;

} // namespace Vtl
