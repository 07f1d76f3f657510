/*
 * Builds the norm configuration from the configuration image stored in an analysis file. The
 * import checks the archive, then the connection, then fetches the image, and leaves decoding and
 * storing to the inherited importInternal.
 */
#include "Vtl15CeimR26AnalysisEN50160Configuration.h"

#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimR26AnalysisConfiguration.h"
#include "Vtl15CmimSqlImportContex.h"

#include <QtCore/QDebug>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

namespace Vtl15 {

namespace {

// The text traced for import(); it is a plain literal, so renaming the class or method does not
// change it.
const char kImportSignature[] =
    "virtual Vtl15::Status Vtl15::Vtl15CeimR26AnalysisEN50160Configuration::import()";

} // namespace

Vtl15CeimR26AnalysisEN50160Configuration::Vtl15CeimR26AnalysisEN50160Configuration(
    Vtl15CmimSqlImportContex* context)
    : m_context(context)
{
}

Status Vtl15CeimR26AnalysisEN50160Configuration::import()
{
    // Traced before any check, so a step that then fails still shows in the trace.
    if (m_context)
        m_context->traceLine(__LINE__, QLatin1String(kImportSignature));
    Vtl15CeaArchiverTRVAR20* archive = m_context ? m_context->destinationArchive() : nullptr;
    if (!archive)
        return Status_NoResources;
    const QSqlDatabase database = m_context->database();
    if (!database.isOpen())
        return Status_Analysis_Database_OpenError;
    QSqlQuery query(database);
    // Only the first row returned is used. A failed query and an empty table end with the same
    // status.
    if (!query.exec(QStringLiteral("SELECT aucData FROM measurementpoint")) || !query.next()) {
        qWarning().noquote() << "no point configuration for the norm configuration. status:"
                             << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }
    // The revision byte the earlier generation left out; the last one tried when none passes,
    // so that importInternal reports the CRC.
    const QByteArray frame =
        Vtl15CeimR26AnalysisConfiguration::revisedFrame(query.value(0).toByteArray(), nullptr);
    return importInternal(frame, *archive, m_context);
}

} // namespace Vtl15
