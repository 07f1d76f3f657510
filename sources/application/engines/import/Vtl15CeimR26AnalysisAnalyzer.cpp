/*
 * Takes the identity record out of the analysis database and lets it pass only for an accepted
 * model with a sufficient short version. The context supplies both ends: readIdentity() queries
 * its database connection, and destination() hands out its archive. Each failed test returns at
 * once, so the order of the tests decides which status the caller sees.
 */
#include "Vtl15CeimR26AnalysisAnalyzer.h"

#include "AnalyzerIdentification.h"
#include "ImportLogging.h"
#include "Vtl15CeimIDAnalyzer.h"
#include "Vtl15CestAnalyzerIdAdapter.h"
#include "Vtl15CmimSqlImportContex.h"

#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

namespace Vtl15 {

namespace {

// The short version within the earlier record's firmware text ("FW1.30HWa" -> "1.30").
constexpr int kLegacyVersionOffset = 2;
constexpr int kLegacyVersionLength = 4;

} // namespace

Vtl15CeimR26AnalysisAnalyzer::Vtl15CeimR26AnalysisAnalyzer(
    Vtl15CmimSqlImportContex* context, const QStringList& models, const QString& minimumVersion,
    const Vtl15IestAnalyzerCatalogue* catalogue)
    : m_context(context)
    , m_models(models)
    , m_minimumVersion(minimumVersion)
    , m_catalogue(catalogue)
{
}

Vtl15CeaArchiverTRVAR20* Vtl15CeimR26AnalysisAnalyzer::destination() const
{
    return m_context ? m_context->destinationArchive() : nullptr;
}

const Vtl15ImimImportContex* Vtl15CeimR26AnalysisAnalyzer::importContext() const
{
    return m_context;
}

Status Vtl15CeimR26AnalysisAnalyzer::readIdentity(QByteArray& bytes, bool, QString* version)
{
    // Emptied first, so that a missing context or row leaves no earlier record with the caller.
    bytes.clear();
    if (!m_context)
        return Status_Analysis_DataError;
    const QSqlDatabase database = m_context->database();
    if (!database.isOpen())
        return Status_Analysis_DataError;
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT aucMeterId FROM measurementpoint")) || !query.next()) {
        qCDebug(lcImport) << "no analyzer identity in the analysis file:"
                          << query.lastError().text();
        return Status_Analysis_DataError;
    }
    bytes = query.value(0).toByteArray();
    if (bytes.isEmpty())
        return Status_Analysis_DataError;

    QString model;
    QString firmware;
    QString serial;
    QString shortVersion;
    // The earlier format is decoded only when the current one does not fit; a record that is
    // neither counts as damaged.
    if (readAnalyzerIdentity(model, firmware, serial, bytes)) {
        shortVersion = identityFirmwareVersion(bytes);
    } else if (Vtl15CestAnalyzerIdAdapter::decodeLegacyAnalyzerId(model, firmware, serial, bytes,
                                                                  m_catalogue)) {
        // mid() takes what is there: "FW1.3" gives "1.3", and a text of two characters or fewer
        // gives an empty version.
        shortVersion = firmware.mid(kLegacyVersionOffset, kLegacyVersionLength);
    } else {
        return Status_CrcInvalid;
    }
    if (!m_models.contains(model))
        return Status_NoMatch;
    // The model stands in both model places because the list has already decided on it; what
    // remains is the version against the minimum.
    const Status status =
        Vtl15CeimIDAnalyzer::checkIdentityTexts(model, shortVersion, model, m_minimumVersion);
    // On a refusal the caller's version text stays untouched, while bytes still holds the record.
    if (status == Status_Ok && version)
        *version = shortVersion;
    return status;
}

} // namespace Vtl15
