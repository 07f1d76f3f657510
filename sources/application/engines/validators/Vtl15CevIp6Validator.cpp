#include "Vtl15CevIp6Validator.h"

#include <QtCore/QRegExp>

namespace Vtl15 {

Vtl15CevIp6Validator::Vtl15CevIp6Validator(QObject* pParent)
    : QRegExpValidator(pParent)
{
    // ASCII digits only: a digit class would also take the digits of other scripts, which name
    // no group.
    setRegExp(QRegExp(QStringLiteral("[0-9A-Fa-f]{1,4}"), Qt::CaseSensitive));
}

Vtl15CevIp6Validator::~Vtl15CevIp6Validator() = default;

} // namespace Vtl15
