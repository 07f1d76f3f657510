#include "Vtl15CeimTimeZone.h"

#include "ArchiveEntryNames.h"
#include "ImportLogging.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimAnalyzerLogScanner.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmimArchiveImportContex.h"

#include <QtCore/QBuffer>

namespace Vtl15 {

namespace {

// An entry of the bytes; an empty one is only added (there is nothing to map and copy).
Status addEntryBytes(Vtl15CeaArchiverTRVAR20& archive, const QString& name, const QByteArray& bytes)
{
    return bytes.isEmpty() ? archive.addEntry(name, 0, true)
                           : archive.addEntryData(name, bytes, true);
}

} // namespace

Vtl15CeimTimeZone::Vtl15CeimTimeZone(Vtl15CmimArchiveImportContex* context, const QString& logPath)
    : m_context(context)
    , m_logPath(logPath)
{
}

Status Vtl15CeimTimeZone::import()
{
    importTrace(m_context, __LINE__, "Vtl15::Status Vtl15::Vtl15CeimTimeZone::import()");
    if (!m_context || !m_context->rawArchive() || !m_context->destinationArchive())
        return Status_NoResources;
    QByteArray log =
        m_logPath.isEmpty() ? QByteArray() : m_context->rawArchive()->readEntry(m_logPath);
    QBuffer buffer(&log);
    Vtl15CeimAnalyzerLogScanner scanner;
    scanner.scan(buffer);
    const int point = m_context->point();
    const QByteArray zone =
        scanner.timeZoneOf(point >= 0 && point < Vtl15CeimAnalyzerLogScanner::kNoPoint
                               ? quint8(point)
                               : Vtl15CeimAnalyzerLogScanner::kNoPoint);
    Vtl15CeaArchiverTRVAR20& archive = *m_context->destinationArchive();
    const Status written = addEntryBytes(archive, timeZoneEntryName(), zone);
    if (written != Status_Ok)
        return written;
    return addEntryBytes(archive, timeShiftEntryName(), scanner.resyncRecords());
}

} // namespace Vtl15
