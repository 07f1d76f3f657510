#include "Vtl15IeimIDAnalyzer.h"

#include "ArchiveEntryNames.h"
#include "ImportLogging.h"
#include "Vtl15CeaArchiverTRVAR20.h"

#include <QtCore/QtDebug>

namespace Vtl15 {

Status Vtl15IeimIDAnalyzer::importIdentity()
{
    QByteArray bytes;
    const Status status = readIdentity(bytes, true, nullptr);
    if (status != Status_Ok)
        return status;
    return storeInArchive(destination(), bytes);
}

Status Vtl15IeimIDAnalyzer::checkIdentity(QString* version)
{
    QByteArray bytes;
    return readIdentity(bytes, false, version);
}

Status Vtl15IeimIDAnalyzer::storeInArchive(Vtl15CeaArchiverTRVAR20* archive,
                                           const QByteArray& bytes)
{
    qCDebug(lcImport) << "storeInArchive";
    if (bytes.isEmpty())
        return Status_Analysis_DataError;
    if (!archive)
        return Status_WriteError;
    return archive->addEntryData(analyzerEntryName(), bytes, true);
}

} // namespace Vtl15
