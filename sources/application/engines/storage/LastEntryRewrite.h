#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;

// Replaces the bytes of an archive's last entry so that a failed write (a full volume among the
// causes) leaves the entry as it was: a longer entry first gets and fills the room beyond its
// earlier bytes, which stay untouched until that part is written, and only then are the earlier
// bytes overwritten; a shorter one is written over them and then cut. When a step fails, the
// earlier length and bytes come back and the step's status is returned. Status_ArgumentInvalid
// when name is not the last entry. On the archive's thread.
Status rewriteLastEntry(Vtl15CeaArchiverTRVAR20& archive, const QString& name,
                        const QByteArray& bytes);

} // namespace Vtl15
