#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// What debug texts and warnings print in place of a PIN, a PUK, an access or key-lock code, a
// network key or a password, whatever its value: secrets never reach the log.
inline QString secretText()
{
    return QStringLiteral("****");
}

} // namespace Vtl15
