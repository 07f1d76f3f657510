#pragma once

#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CmimSqlImportContex.h"
#include "Vtl15IeimImportStrategy.h"

#include <QtCore/QString>

#include <memory>

namespace Vtl15 {

class Vtl15CeimR26AnalysisAggregate;

// The import of an analysis file of the earlier generation (a SQLite database of an R26-family
// recording) into an archive, always whole and without a point. The database is read through a
// connection of the context's own, removed when the strategy goes. Like the card imports, the
// archive is written into a scratch file beside the archive path and put in place only by a
// successful finishImport, so an existing archive is never touched by a failed or cancelled
// import. Importer thread only.
class Vtl15CeimR26AnalysisImportStrategy final : public Vtl15IeimImportStrategy
{
public:
    // range and point are ignored: the file is imported whole.
    Vtl15CeimR26AnalysisImportStrategy(const QString& sourcePath, const QString& archivePath,
                                       const Vtl15CmtDateTimeRange& range = Vtl15CmtDateTimeRange(),
                                       int point = -1);
    ~Vtl15CeimR26AnalysisImportStrategy() override;

    Vtl15ImimImportContex* importContext() override { return &m_context; }
    // The identity of the first "measurementpoint" row, which must name an R26-family model at
    // version "1.00" or later.
    Status importAnalyzer() override;
    // "config" and "metaConfig". The stored point gives the user schema, so the progress total
    // takes the aggregated rows' part here.
    Status importConfiguration() override;
    // "normConfig" from the EN 50160 limits of the "measurementpoint" configuration image, as the
    // card import builds it; Status_Analysis_DataError without that row.
    Status importEN50160Configuration() override;
    // The rows of "ruv_v1" as oscillograms, with the nominal frequency of the stored
    // configuration; Status_Ok without rows (nothing is written then).
    Status importOscillograms() override;
    // These files hold no RMS values: warns "Import RMS is invalid!" and answers Status_Ok.
    Status importRMS() override;
    // The rows of "pqa" into the user A1 files of the recorded point (read through the installed
    // recorded-point source); Status_Ok without the table.
    Status importAggregate() override;
    // The rows of "vov" as version-1 event records over the recorded range, with the event
    // measures of the stored configuration; Status_Ok without rows (no event entries then).
    Status importEvents() override;
    Status importGpsPositions() override;
    Status finishImport(Status result) override;

    Vtl15CmimSqlImportContex& context() { return m_context; }
    // The progress total: 4096 bytes per oscillogram row (2048 in each pass) and 26 per event
    // row; the aggregated rows are added once the configuration is stored.
    quint64 progressEstimate();
    Vtl15CeaArchiverTRVAR20& archive() { return m_archive; }

private:
    void discardScratch();
    // The aggregate import over the stored point; null with Status_Ok when the file has no
    // aggregated rows' table.
    Status createAggregate(std::unique_ptr<Vtl15CeimR26AnalysisAggregate>& aggregate);

    const QString m_archivePath;
    const QString m_scratchPath;
    Vtl15CeaArchiverTRVAR20 m_archive;
    Vtl15CmimSqlImportContex m_context;
    bool m_finished = false;
};

} // namespace Vtl15
