#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Runs an XQuery over the XML file at path (bound as $inputDocument) with every engine message
// dropped and tells whether its text result equals expected exactly. False when the file cannot
// be opened or the query fails. Opens the file read-only.
bool xmlQueryGives(const QString& path, const QString& query, const QString& expected);

} // namespace Vtl15
