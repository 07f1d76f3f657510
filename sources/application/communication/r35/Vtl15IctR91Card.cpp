#include "Vtl15IctR91Card.h"

namespace Vtl {

Vtl15IctR91Card::Vtl15IctR91Card(const QString& moduleId, QObject* parent)
    : Vtl15::Vtl15IctR35Card(moduleId, parent)
{
}

Vtl15IctR91Card::~Vtl15IctR91Card() = default;

bool Vtl15IctR91Card::isPinValid(const QVariant& pin,
                                 const Vtl15::Vtl15CmsR35IdentificationFile& record) const
{
    Q_UNUSED(pin)
    Q_UNUSED(record)
    return true;
}

QString Vtl15IctR91Card::recordingsFolder() const
{
    return QStringLiteral("registrations");
}

} // namespace Vtl
