#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IeaArchiver;

// All bytes of an archive entry, for the table readers: empty when the entry is missing or cannot
// be read; a read failure is logged with the entry name and "not read".
QByteArray readArchiveEntry(const Vtl15IeaArchiver& archive, const QString& name);

} // namespace Vtl15
