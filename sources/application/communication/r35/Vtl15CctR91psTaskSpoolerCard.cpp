#include "Vtl15CctR91psTaskSpoolerCard.h"

#include "CardFilesControllerR91ps.h"

namespace Vtl {

Vtl15CctR91psTaskSpoolerCard::Vtl15CctR91psTaskSpoolerCard(const QString& moduleName,
                                                           QObject* parent)
    : Vtl15::Vtl15CctR57TaskSpoolerCard(moduleName, std::make_unique<CardFilesControllerR91ps>(),
                                        parent)
{
}

Vtl15CctR91psTaskSpoolerCard::~Vtl15CctR91psTaskSpoolerCard() = default;

} // namespace Vtl
