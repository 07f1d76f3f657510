/*
 * Reads and checks the identity file inside a recording's folder, which it locates through the
 * layout and recording number held by the context, so both must be set there first.
 */
#include "Vtl15CeimR57IDAnalyzer.h"

#include "AnalyzerIdentification.h"
#include "RecordingFolderModels.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15ImgDirTreeLayout.h"

namespace Vtl15 {

Vtl15CeimR57IDAnalyzer::Vtl15CeimR57IDAnalyzer(Vtl15CmimArchiveImportContex* context,
                                               const QString& modelName,
                                               const QString& minimumVersion)
    : Vtl15CeimIDAnalyzer(context, modelName, minimumVersion)
{
}

QString Vtl15CeimR57IDAnalyzer::identityFilePath() const
{
    const Vtl15ImgDirTreeLayout* layout = m_context ? m_context->dirTreeSpecs() : nullptr;
    if (!layout)
        return QString();
    const Vtl15CmgMeasurementPointNumber recording = recordingPoint(m_context->point());
    return layout->pointFolder(recording) + QLatin1Char('/') + layout->pointIdentityFileName();
}

Status Vtl15CeimR57IDAnalyzer::readIdentity(QByteArray& bytes, bool, QString* version)
{
    bytes.clear();
    const QString path = identityFilePath();
    // A non-empty path already implies a context, so only the raw archive needs testing. Without
    // one, bytes stays empty and ends as Status_CrcInvalid, like an unreadable record.
    if (!path.isEmpty() && m_context->rawArchive())
        bytes = m_context->rawArchive()->readEntry(path);
    QString model;
    QString firmware;
    QString serial;
    if (bytes.isEmpty() || !readAnalyzerIdentity(model, firmware, serial, bytes))
        return Status_CrcInvalid;
    const Status status = checkTexts(model, firmware);
    // The caller's version is written only on success; bytes keeps the file's content even when
    // the check refuses it.
    if (status == Status_Ok && version)
        *version = firmware;
    return status;
}

} // namespace Vtl15
