/*
 * Runs the parts of an import shared by strategies that read a recording through a raw archive and
 * write a scratch archive. The constructor creates the scratch file, the steps read and write
 * through the shared context, and finishImport either publishes the result or discards it. The
 * destructor discards the scratch file if finishImport was never called. The static functions do
 * the same closing work for callers that hold their own archive and paths.
 */
#include "Vtl15IeimArchImportStrategy.h"

#include "Vtl15CeaDefaultArchiveStorage.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CeimEN50160Configuration.h"
#include "Vtl15CeimGps.h"
#include "Vtl15CeimGpsLogParser.h"
#include "Vtl15CeimR26PQCConfiguration.h"
#include "Vtl15ImgDirTreeLayout.h"

#include "AnalyzerIdentification.h"
#include "Vtl15CestAnalyzerIdAdapter.h"

#include <QtCore/QFile>
#include <QtCore/QtDebug>

#include <cstdio>
#include <memory>

namespace Vtl15 {

// The context receives pointers to m_raw and m_archive, so both must stay declared before it:
// members are built in declaration order and destroyed in reverse.
Vtl15IeimArchImportStrategy::Vtl15IeimArchImportStrategy(const QString& sourcePath,
                                                         const QString& archivePath,
                                                         const Vtl15CmtDateTimeRange& range,
                                                         int point)
    : m_archivePath(archivePath)
    , m_scratchPath(scratchPathOf(archivePath))
    , m_raw(sourcePath)
    , m_context(&m_raw, &m_archive, range, point)
{
    // A failed creation shows later, as the status of the first step that writes.
    m_archive.create(m_scratchPath, 1);
}

Vtl15IeimArchImportStrategy::~Vtl15IeimArchImportStrategy()
{
    if (!m_finished)
        discardScratch();
}

QString Vtl15IeimArchImportStrategy::scratchPathOf(const QString& archivePath)
{
    return Vtl15CefTemporaryFilename::importScratchPath(archivePath);
}

QString Vtl15IeimArchImportStrategy::identityModelName()
{
    const QString path = identityFilePath();
    if (path.isEmpty())
        return QString();
    const QByteArray bytes = m_raw.readEntry(path);
    QString model;
    QString firmware;
    QString serial;
    // The current format is tried first; the legacy decoder runs only when that fails, on the same
    // bytes and output strings.
    if (readAnalyzerIdentity(model, firmware, serial, bytes)
        || Vtl15CestAnalyzerIdAdapter::decodeLegacyAnalyzerId(model, firmware, serial, bytes))
        return model;
    return QString();
}

Status Vtl15IeimArchImportStrategy::importConfiguration()
{
    return Vtl15CeimR26PQCConfiguration(&m_context).import();
}

Status Vtl15IeimArchImportStrategy::importEN50160Configuration()
{
    // The first configuration object serves only to tell the path; the second does the import,
    // told whether the recording has that entry.
    const QString path =
        Vtl15CeimEN50160Configuration(&m_context, false).normConfigurationFilePath();
    const bool present = !path.isEmpty() && m_raw.entryNames().contains(path);
    return Vtl15CeimEN50160Configuration(&m_context, present).import();
}

Status Vtl15IeimArchImportStrategy::importGpsPositionsFromLog()
{
    const Vtl15ImgDirTreeLayout* layout = m_context.dirTreeSpecs();
    // Without a layout the log name is empty.
    return Vtl15CeimGps(std::make_unique<Vtl15CeimGpsLogParser>(),
                        std::make_unique<Vtl15CeaDefaultArchiveStorage>(&m_raw, &m_archive),
                        layout ? layout->logFileName() : QString())
        .import();
}

Status Vtl15IeimArchImportStrategy::finishImport(Status result)
{
    // Set before the outcome is known, because finishScratchArchive deals with the scratch file on
    // success and failure alike; the destructor must then leave it alone.
    m_finished = true;
    return finishScratchArchive(m_archive, m_scratchPath, m_archivePath, result,
                                m_context.isEndOfFeedForced());
}

Status Vtl15IeimArchImportStrategy::finishScratchArchive(Vtl15CeaArchiverTRVAR20& archive,
                                                         const QString& scratchPath,
                                                         const QString& archivePath, Status result,
                                                         bool endForced)
{
    // A failed result wins over a forced end: an error with endForced set is returned unchanged,
    // while Status_Ok with it becomes Status_Terminated.
    if (result != Status_Ok || endForced) {
        discardScratchArchive(archive, scratchPath);
        return result != Status_Ok ? result : Status_Terminated;
    }
    // Closing comes before the rename, so a failed close is caught while the existing archive is
    // still untouched.
    const Status closed = archive.close();
    if (closed != Status_Ok) {
        discardScratchArchive(archive, scratchPath);
        return closed;
    }
    // rename replaces an existing archive in one step, so a reader sees the old archive or the
    // new one, never a mixture.
    if (std::rename(QFile::encodeName(scratchPath).constData(),
                    QFile::encodeName(archivePath).constData())
        != 0) {
        qWarning() << "Unable to replace the archive" << archivePath
                   << statusToString(Status_WriteError);
        discardScratchArchive(archive, scratchPath);
        return Status_WriteError;
    }
    return Status_Ok;
}

void Vtl15IeimArchImportStrategy::discardScratch()
{
    discardScratchArchive(m_archive, m_scratchPath);
}

// Also reached after a close, as when the rename fails, hence the isOpen test. The close status is
// dropped because the file is removed next.
void Vtl15IeimArchImportStrategy::discardScratchArchive(Vtl15CeaArchiverTRVAR20& archive,
                                                        const QString& scratchPath)
{
    if (archive.isOpen())
        archive.close();
    QFile::remove(scratchPath);
}

} // namespace Vtl15
