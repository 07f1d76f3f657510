#pragma once

#include "PqaRecordedPoint.h"
#include "Vtl15IeimArchImportStrategy.h"

namespace Vtl15 {

class Vtl15IeimRawDataFeederFactory;

// The import of a recording folder of the R35 family (OQT-R35 and the models whose strategies
// derive from it): "ID.OQT" at the root, the point's "POINT<n>.PQC" and "NORM.CFG". What differs
// between the models (the minimum version, which steps do work) is one row per model name.
// Importer thread only.
class Vtl15CeimR35ArchImportStrategy : public Vtl15IeimArchImportStrategy
{
public:
    Vtl15CeimR35ArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                                   const Vtl15CmtDateTimeRange& range, int point);
    ~Vtl15CeimR35ArchImportStrategy() override;

    // Completes the progress (done reported as the total), then lets the base close the archive.
    // Here and not at destruction: the total may still have to be worked out, by the estimate of
    // the derived model over the source's files, which needs the whole strategy.
    Status finishImport(Status result) override;

    Status importAnalyzer() override;
    // The log and the point's recording periods ("log", "rpd").
    Status importLogFile() override;
    // The time zone of the point and the clock resynchronisations of the log ("tz", "ths").
    Status importTimeZone() override;
    // The point's RUV oscillograms ("O/D1", "O/M1", "O/B1").
    Status importOscillograms() override;
    // The point's RMS records, transients (R43, R69, R82) and control signals ("R/…", "T/…",
    // "S/…").
    Status importRMS() override;
    Status importTransients() override;
    Status importSignals() override;
    // The point's VOV events ("E/…" with their time indexes), each marked by whether an
    // oscillogram is stored at its begin and end.
    Status importEvents() override;
    Status importGpsPositions() override;
    // The aggregate files: for firmware that writes the newer block headers the passes of the
    // recording's averaging mode (fast stream or standard, then the user's), else one pass of
    // the layout-2 headers. Each pass is preceded by a log line to the driver's sink, labelled
    // " IMPORT.FAST.STREAM", " IMPORT.STANDARD" or " IMPORT.USER" for the newer headers. Status_NoResources when no recorded-point source is installed.
    Status importAggregate() override;

    // How the aggregate steps (of this family and of the recording-folder models) read the point
    // a recording was made with from the archive being written; installed once at start-up
    // (before any import), read on the importer thread through pqaRecordedPointSource.
    static void setRecordedPointSource(PqaRecordedPointSource source);

    QString identityFilePath() const override;
    QString analyzerName() const override;

    // The progress total of an import: twice the bytes of the point's "RUV", "PQR" and "PQS"
    // files (and "PQT" for the models with transients), the "PQA" bytes twice or, when the analyzer's version reads the newer block headers
    // (two aggregate passes), four times, and the "VOV" bytes once.
    quint64 progressEstimate();

    // The minimum version of the model's identity check ("0.00" for a name without a row).
    static QString minimumVersionOf(const QString& modelName);

protected:
    // For the derived models: their name, then the same construction.
    Vtl15CeimR35ArchImportStrategy(const QString& modelName, const QString& sourcePath,
                                   const QString& archivePath, const Vtl15CmtDateTimeRange& range,
                                   int point);

    // The one aggregate pass of the layout-2 block headers, cut by the model's record schema
    // (here the R35 one).
    virtual Status importEarlierAggregate(const Vtl15IeimRawDataFeederFactory& feeders,
                                          const PqaRecordedPoint& point);

private:
    void bindIdentity();

    const QString m_modelName;
};

} // namespace Vtl15
