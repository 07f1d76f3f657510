#include "Vtl15CevIp6Validator.h"

#include <QtCore/QRegExp>

namespace Vtl15 {

Vtl15CevIp6Validator::Vtl15CevIp6Validator(QObject* pParent)
    : QRegExpValidator(pParent)
{
    setRegExp(QRegExp(QStringLiteral("[\\dA-Fa-f]{1,4}"), Qt::CaseSensitive));
}

Vtl15CevIp6Validator::~Vtl15CevIp6Validator() = default;

} // namespace Vtl15
