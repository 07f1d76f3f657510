#pragma once

#include "PqaRecordedPoint.h"
#include "Vtl15IeimArchImportStrategy.h"

namespace Vtl15 {

// The import of a card folder of the R26 family (OQT-R26 and the R26K and R26Kx, which derive
// from it): "ID.OQT" at the root (current or earlier record, minimum version "1.00"), whole day
// files "POINT<n>/yyyyMMdd/yyyyMMdd.<kind>" (aggregates, events and oscillograms), no time zone,
// transients, control signals or RMS records. The progress is not completed when the strategy
// goes. Importer thread only.
class Vtl15CeimR26ArchImportStrategy : public Vtl15IeimArchImportStrategy
{
public:
    Vtl15CeimR26ArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                                   const Vtl15CmtDateTimeRange& range, int point);

    Status importAnalyzer() override;
    // The point's "NORM.CFG" when the recording has EN 50160 on, else the norm built from the
    // limits of the stored configuration.
    Status importEN50160Configuration() override;
    // The point's whole day RUV files; Status_Ok without reading the point when there are none.
    Status importOscillograms() override;
    // The log and the point's recording periods ("log", "rpd").
    Status importLogFile() override;
    // The family records no RMS values: answers Status_Ok, noting "importRMS not implemented" in
    // the import's trace (a step without work, not a fault to warn of at every import).
    Status importRMS() override;
    Status importGpsPositions() override;
    // One pass over the point's whole day files with the block headers of layout 0, cut by the
    // family's record schema, the user's record only. Status_NoResources when no recorded-point
    // source is installed.
    Status importAggregate() override;
    // The point's whole day VOV files, 26-byte event records of the family; Status_Ok without
    // reading the settings when there are none.
    Status importEvents() override;

    QString identityFilePath() const override;
    QString analyzerName() const override;

    // The progress total from the point's whole day files: twice the "RUV" and "PQA" bytes and
    // the "VOV" bytes once.
    quint64 progressEstimate();

protected:
    // For the derived models: their name, then the same construction.
    Vtl15CeimR26ArchImportStrategy(const QString& modelName, const QString& sourcePath,
                                   const QString& archivePath, const Vtl15CmtDateTimeRange& range,
                                   int point);

private:
    // The recorded point through the installed source; no settings without one.
    PqaRecordedPoint recordedPoint();
    // The bytes of the point's whole day files of one kind.
    quint64 dayFileBytes(const QString& extension);

    const QString m_modelName;
};

} // namespace Vtl15
