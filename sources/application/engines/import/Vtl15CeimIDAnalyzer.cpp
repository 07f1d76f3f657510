/*
 * Decides whether a recording's analyzer may be imported, from its identification record.
 * readIdentity() fetches the record through the context's raw archive, decodes it in one of two
 * formats and passes the model and short version to checkTexts(). That adds the expected model and
 * minimum held by the object and calls the static checkIdentityTexts(), which can also be used
 * without an instance.
 */
#include "Vtl15CeimIDAnalyzer.h"

#include "AnalyzerIdentification.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CestAnalyzerIdAdapter.h"
#include "Vtl15CestAnalyzerVersionAdapter.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CpgApplicationState.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

Vtl15CeimIDAnalyzer::Vtl15CeimIDAnalyzer(Vtl15CmimArchiveImportContex* context,
                                         const QString& modelName, const QString& minimumVersion)
    : m_context(context)
    , m_modelName(modelName)
    , m_minimumVersion(minimumVersion)
{
}

bool Vtl15CeimIDAnalyzer::isVersionCheckSkipped()
{
    // arguments() needs an existing application object, so without one the check counts as not
    // skipped.
    return QCoreApplication::instance()
        && QCoreApplication::arguments().contains(
            Vtl15CpgApplicationState::kIgnoreHardwareVersionSwitch);
}

Vtl15CeaArchiverTRVAR20* Vtl15CeimIDAnalyzer::destination() const
{
    return m_context ? m_context->destinationArchive() : nullptr;
}

const Vtl15ImimImportContex* Vtl15CeimIDAnalyzer::importContext() const
{
    return m_context;
}

QString Vtl15CeimIDAnalyzer::identityFilePath() const
{
    return QStringLiteral("ID.OQT");
}

Status Vtl15CeimIDAnalyzer::readIdentity(QByteArray& bytes, bool, QString* version)
{
    bytes.clear();
    if (m_context && m_context->rawArchive())
        bytes = m_context->rawArchive()->readEntry(identityFilePath());
    // A null context, a null raw archive and an absent or empty record all end here with the same
    // status.
    if (bytes.isEmpty())
        return Status_CrcInvalid;

    QString model;
    QString firmware;
    QString serial;
    QString shortVersion;
    // The current format is tried first; only a record it rejects is decoded as the earlier one,
    // and one that fits neither is refused.
    if (readAnalyzerIdentity(model, firmware, serial, bytes)) {
        shortVersion = identityFirmwareVersion(bytes);
    } else if (Vtl15CestAnalyzerIdAdapter::decodeLegacyAnalyzerId(model, firmware, serial, bytes)) {
        // The earlier record keeps its version as text inside the firmware field.
        if (!Vtl15CestAnalyzerVersionAdapter().analyzerVersion(bytes, shortVersion))
            return Status_CrcInvalid;
    } else {
        return Status_CrcInvalid;
    }
    const Status status = checkTexts(model, shortVersion);
    // The version is handed out only for an accepted analyzer, while bytes keeps the record even
    // when a check fails.
    if (status == Status_Ok && version)
        *version = shortVersion;
    return status;
}

Status Vtl15CeimIDAnalyzer::checkTexts(const QString& modelName, const QString& shortVersion) const
{
    return checkIdentityTexts(modelName, shortVersion, m_modelName, m_minimumVersion);
}

Status Vtl15CeimIDAnalyzer::checkIdentityTexts(const QString& modelName,
                                               const QString& shortVersion,
                                               const QString& expectedModel,
                                               const QString& minimumVersion)
{
    // The model and the presence of a version are tested before the switch is consulted, so the
    // switch waives only the comparison with the minimum.
    if (modelName != expectedModel)
        return Status_NoMatch;
    if (shortVersion.isEmpty())
        return Status_CrcInvalid;
    if (isVersionCheckSkipped())
        return Status_Ok;
    // Versions compare as numbers: "10.00" is above "9.99". A version that is no number passes
    // only a minimum of zero.
    bool ok = false;
    const int order = Vtl15CmgVersion::compareTexts(shortVersion, minimumVersion, &ok);
    if (!ok) {
        // A minimum that is itself no number does not count as zero, so the recording is then
        // refused.
        bool minimumIsNumber = false;
        const bool minimumIsZero =
            Vtl15CmgVersion::compareTexts(minimumVersion, QStringLiteral("0"), &minimumIsNumber)
                == 0
            && minimumIsNumber;
        return minimumIsZero ? Status_Ok : Status_Analysis_FirmwareVerNotSupported;
    }
    // A version equal to the minimum is accepted: only an order below 0 is refused.
    return order < 0 ? Status_Analysis_FirmwareVerNotSupported : Status_Ok;
}

} // namespace Vtl15
