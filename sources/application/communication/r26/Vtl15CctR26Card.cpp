/*
 * Builds the card link, whose spooler reaches the card through a unit made from this very link.
 */
#include "Vtl15CctR26Card.h"

#include "Vtl15CcfCardLinkUnit.h"

namespace Vtl15 {

Vtl15CctR26Card::Vtl15CctR26Card(const QString& moduleName, QObject* parent)
    : Vtl15IctR26Card(moduleName, parent)
    , m_spooler(moduleName, std::make_shared<Vtl15CcfCardLinkUnit>(this))
{
}

Vtl15CctR26Card::~Vtl15CctR26Card() = default;

} // namespace Vtl15
