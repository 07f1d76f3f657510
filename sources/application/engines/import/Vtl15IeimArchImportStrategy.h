#pragma once

#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15IeimImportStrategy.h"

#include <QtCore/QString>

namespace Vtl15 {

// The base of every strategy that imports a recording folder, a card image or a dump: owns the
// raw archive over the source, the archive being written and the context bound to both.
//
// The archive is written into a scratch file beside the archive path and put in its place only by
// finishImport(Status_Ok) of an import that was not cancelled, so a failed, cancelled or killed
// import never touches an archive that already exists at the path; the scratch file of an
// unfinished import is removed when the strategy goes.
class Vtl15IeimArchImportStrategy : public Vtl15IeimImportStrategy
{
public:
    Vtl15IeimArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                                const Vtl15CmtDateTimeRange& range, int point);
    ~Vtl15IeimArchImportStrategy() override;

    Vtl15ImimImportContex* importContext() override { return &m_context; }
    Status finishImport(Status result) override;
    // The point's "POINT<n>/POINT<n>.PQC" as "config".
    Status importConfiguration() override;
    // The point's norm configuration when the recording keeps one: a recording without EN 50160
    // keeps none, and a missing optional file must not fail the import.
    Status importEN50160Configuration() override;

    // The GPS step of the models whose analyzers log their position: each point's last logged
    // position from the log of the context's card layout, as the archive entry "gps". A missing
    // log still writes "---" for every point; only a failed write is reported.
    Status importGpsPositionsFromLog();

    // Path, inside the recording, of the analyzer's identification file.
    virtual QString identityFilePath() const = 0;
    // The model name the strategy imports ("OQT-R35", …).
    virtual QString analyzerName() const = 0;

    Vtl15CmimArchiveImportContex& context() { return m_context; }
    Vtl15CeimRawArchive& rawArchive() { return m_raw; }
    Vtl15CeaArchiverTRVAR20& archive() { return m_archive; }
    QString archivePath() const { return m_archivePath; }
    // Where the archive is written until the import has succeeded.
    QString scratchPath() const { return m_scratchPath; }

    // The model named by the identification record at identityFilePath (current or earlier
    // format); empty when it is missing or does not decode.
    QString identityModelName();

    // The scratch name of an archive path: a hidden sibling, so that the final rename stays on
    // one file system.
    static QString scratchPathOf(const QString& archivePath);
    // The end of an import written to a scratch archive: a failed or cancelled one removes the
    // scratch file; a good one closes the archive and renames the scratch file over the archive
    // path. The import's status, Status_Terminated for a forced end, or the close or rename error.
    static Status finishScratchArchive(Vtl15CeaArchiverTRVAR20& archive, const QString& scratchPath,
                                       const QString& archivePath, Status result, bool endForced);
    // Closes the archive and removes its scratch file.
    static void discardScratchArchive(Vtl15CeaArchiverTRVAR20& archive, const QString& scratchPath);

private:
    void discardScratch();

    const QString m_archivePath;
    const QString m_scratchPath;
    Vtl15CeimRawArchive m_raw;
    Vtl15CeaArchiverTRVAR20 m_archive;
    Vtl15CmimArchiveImportContex m_context;
    bool m_finished = false;
};

} // namespace Vtl15
