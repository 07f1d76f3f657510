#include "Vtl15IctHQZR57Card.h"

namespace Vtl15 {

Vtl15IctHQZR57Card::Vtl15IctHQZR57Card(const QString& moduleId, QObject* parent)
    : Vtl15IctR35Card(moduleId, parent)
{
}

Vtl15IctHQZR57Card::~Vtl15IctHQZR57Card() = default;

bool Vtl15IctHQZR57Card::isPinValid(const QVariant& pin,
                                    const Vtl15CmsR35IdentificationFile& record) const
{
    Q_UNUSED(pin)
    Q_UNUSED(record)
    return true;
}

} // namespace Vtl15
