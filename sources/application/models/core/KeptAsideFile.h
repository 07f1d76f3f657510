#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

// Where a file of the user's that could not be read was put before anything could be written
// over it.
struct KeptAsideFile
{
    // The copy beside the file: its path, keptAsideSuffix() and the UTC time it was kept
    // ("analyzers.sdb.broken-20270101-221500-000").
    QString copy;
    // False when these very bytes were kept beside the file before (a run that could only copy
    // them, not rename the file): that copy is named and no new one was made.
    bool isNew = false;
};

// Suffix of a kept copy, followed by its time stamp.
QString keptAsideSuffix();

// Keeps the file at path beside itself under keptAsideSuffix() and the time: renamed, or copied
// where the folder refuses the rename (the file then stays and may be written over). A copy of the
// same bytes kept there before is named instead of a new one. Status_Ok with kept filled;
// Status_WriteError (nothing changed) when the file could be neither renamed nor copied. Logs
// nothing: the caller names the file in its own words.
Status keepFileAside(const QString& path, KeptAsideFile* kept);

} // namespace Vtl15
