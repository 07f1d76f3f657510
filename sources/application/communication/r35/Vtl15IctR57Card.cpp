#include "Vtl15IctR57Card.h"

namespace Vtl15 {

Vtl15IctR57Card::Vtl15IctR57Card(const QString& moduleId, QObject* parent)
    : Vtl15IctR35Card(moduleId, parent)
{
}

Vtl15IctR57Card::~Vtl15IctR57Card() = default;

bool Vtl15IctR57Card::isPinValid(const QVariant& pin,
                                 const Vtl15CmsR35IdentificationFile& record) const
{
    Q_UNUSED(pin)
    Q_UNUSED(record)
    return true;
}

} // namespace Vtl15
