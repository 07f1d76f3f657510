#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl {

// Writes a file of a simulated card or recording whole (through QSaveFile), creating its folder
// first; false, with a warning naming the path, when either fails.
bool writeSimFile(const QString& path, const QByteArray& bytes);

} // namespace Vtl
