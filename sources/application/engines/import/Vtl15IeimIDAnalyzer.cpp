/*
 * Runs the identity step around readIdentity, which subclasses supply. Importing reads with
 * storing set and passes the bytes on to storeInArchive; checking reads with it cleared and writes
 * nothing.
 */
#include "Vtl15IeimIDAnalyzer.h"

#include "ArchiveEntryNames.h"
#include "ImportLogging.h"
#include "Vtl15CeaArchiverTRVAR20.h"

namespace Vtl15 {

Status Vtl15IeimIDAnalyzer::importIdentity()
{
    QByteArray bytes;
    const Status status = readIdentity(bytes, true, nullptr);
    if (status != Status_Ok)
        return status;
    return storeInArchive(destination(), bytes, importContext());
}

Status Vtl15IeimIDAnalyzer::checkIdentity(QString* version)
{
    QByteArray bytes;
    return readIdentity(bytes, false, version);
}

Status Vtl15IeimIDAnalyzer::storeInArchive(Vtl15CeaArchiverTRVAR20* archive,
                                           const QByteArray& bytes,
                                           const Vtl15ImimImportContex* context)
{
    // Traced before the tests below, so a refused call is logged too.
    importTrace(context, __LINE__,
                "static Vtl15::Status Vtl15::Vtl15IeimIDAnalyzer::storeInArchive("
                "Vtl15::Vtl15CeaArchiverTRVAR20*, const QByteArray&)");
    // Empty bytes are reported ahead of a null archive when both apply.
    if (bytes.isEmpty())
        return Status_Analysis_DataError;
    if (!archive)
        return Status_WriteError;
    return archive->addEntryData(analyzerEntryName(), bytes, true);
}

} // namespace Vtl15
