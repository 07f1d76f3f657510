/*
 * Copies the recorded point's configuration file from the raw archive into the destination
 * archive, hands its averaging mode byte to the context and finally writes the context's time
 * range through MetaConfigWriter. The source path depends on the model: either the folder layout
 * supplies it or it is built from the point number.
 */
#include "Vtl15CeimPQCConfiguration.h"

#include "ArchiveEntryNames.h"
#include "ImportLogging.h"
#include "MetaConfigWriter.h"
#include "RecordingFolderModels.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QtDebug>

namespace Vtl15 {

Vtl15CeimPQCConfiguration::Vtl15CeimPQCConfiguration(Vtl15CmimArchiveImportContex* context)
    : m_context(context)
{
}

QString Vtl15CeimPQCConfiguration::configurationFilePath() const
{
    if (!m_context || !m_context->dirTreeSpecs())
        return QString();
    const Vtl15ImgDirTreeLayout* layout = m_context->dirTreeSpecs();
    if (hasRecordingFolders(m_context->modelName())) {
        const Vtl15CmgMeasurementPointNumber point = recordingPoint(m_context->point());
        return layout->pointFolder(point) + QLatin1Char('/') + layout->pointDataFileName(point);
    }
    // The context's point is one less than the number in the path: point 0 reads
    // POINT1/POINT1.PQC.
    return QStringLiteral("POINT%1/POINT%1.PQC").arg(m_context->point() + 1);
}

Status Vtl15CeimPQCConfiguration::writeEntry(Vtl15CmimArchiveImportContex* context,
                                             const QString& name, const QByteArray& bytes)
{
    Vtl15CeaArchiverTRVAR20* archive = context ? context->destinationArchive() : nullptr;
    if (!archive)
        return Status_WriteError;
    return archive->addEntryData(name, bytes, true);
}

Status Vtl15CeimPQCConfiguration::import()
{
    importTrace(m_context, __LINE__, "Vtl15::Status Vtl15::Vtl15CeimPQCConfiguration::import()");
    const QString name = configurationFilePath();
    const QByteArray frame = m_context && m_context->rawArchive() && !name.isEmpty()
        ? m_context->rawArchive()->readEntry(name)
        : QByteArray();
    // A null context, no raw archive, an empty path and an empty entry all arrive here as an empty
    // frame.
    if (frame.isEmpty()) {
        qWarning() << "Configuratioin file" << name << "not found"
                   << statusToString(Status_NoResources);
        return Status_NoResources;
    }
    const Status written = writeEntry(m_context, configEntryName(), frame);
    // The size check keeps at() in range; a shorter frame leaves the context's mode as it was.
    if (frame.size() > kAveragingModeOffset)
        m_context->setAveragingMode(quint8(frame.at(kAveragingModeOffset)));
    // Past this check the destination archive is non-null, since writeEntry fails without one.
    if (written != Status_Ok)
        return written;
    return MetaConfigWriter(*m_context->destinationArchive()).writeTimeRange(m_context->range());
}

} // namespace Vtl15
