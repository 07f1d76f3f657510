#include "Vtl15CefFileTypeAnalysisVtl15.h"

#include "Vtl15CeaArchiverTRVAR20.h"

namespace Vtl15 {

bool Vtl15CefFileTypeAnalysisVtl15::matches(const QString& path) const
{
    // Read-only: an archive whose index was left incomplete is not repaired by a mere look.
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return false;
    return archive.entryNames().contains(QStringLiteral("config"));
}

} // namespace Vtl15
