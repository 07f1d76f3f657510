#pragma once

#include "PqaRecordedPoint.h"
#include "Vtl15IeimArchImportStrategy.h"
#include "Vtl15ImgAnalyzerFeatures.h"

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Vtl15 {

// The import of a recording of the OQT-R57 (and the base of the HQZ-R57 and R91 meters): the
// card keeps one folder per recording ("RG" + six digits) with its own identity file, data file
// and log; the recording number found in the source's paths takes the place of the point. No
// time zone, transients, control signals or GPS positions. Importer thread only.
class Vtl15CeimR57ArchImportStrategy : public Vtl15IeimArchImportStrategy
{
public:
    // One pass of the aggregate step: the block header it reads (the newer version 4/5 header
    // with separate records, or the version 2 header), the record kinds kept in the main and in
    // the separate rows, and the label the pass is logged with.
    struct AggregatePass
    {
        bool newHeader = false;
        QVector<int> mainKinds;
        QVector<int> separateKinds;
        QString label;

        friend bool operator==(const AggregatePass& a, const AggregatePass& b)
        {
            return a.newHeader == b.newHeader && a.mainKinds == b.mainKinds
                && a.separateKinds == b.separateKinds && a.label == b.label;
        }
    };

    Vtl15CeimR57ArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                                   const Vtl15CmtDateTimeRange& range, int point);
    ~Vtl15CeimR57ArchImportStrategy() override;

    // Completes the progress (done reported as the total), then lets the base close the archive.
    // Here and not at destruction: the total may still have to be worked out from the sizes of
    // the source's files, a walk over a card that may be slow, which would otherwise run while
    // the importer thread holds the lock that a stop request takes.
    Status finishImport(Status result) override;

    Status importAnalyzer() override;
    // The recording's log and periods ("log", "rpd").
    Status importLogFile() override;
    // The recording's RUV oscillograms, PQR RMS records and VOV events, as the R35 family
    // imports a point's.
    Status importOscillograms() override;
    Status importRMS() override;
    Status importEvents() override;
    // The passes of aggregatePasses in order, each over the point read once through the
    // installed recorded-point source and after a log line with the pass's label (to the
    // driver's sink); the first failing pass ends the step. Status_NoResources
    // when no source is installed.
    Status importAggregate() override;
    Status importGpsPositions() override;

    QString identityFilePath() const override;
    QString analyzerName() const override;

    // The passes importAggregate runs, in order, from the archive's stored identity and the
    // context's averaging flags: the version 2 pass alone below the model's recording-format
    // version; else the fast-stream pass (labelled " IMPORT.STANDARD" on these models) or the
    // standard pass, then the user pass.
    virtual QVector<AggregatePass> aggregatePasses();

    // The progress total: twice the bytes of the recording's "RUV", "PQR", "PQA", "PQT" and "PQS"
    // files and the "VOV" bytes once.
    quint64 progressEstimate();

protected:
    // For the derived models: their name, then the same construction.
    Vtl15CeimR57ArchImportStrategy(const QString& modelName, const QString& sourcePath,
                                   const QString& archivePath, const Vtl15CmtDateTimeRange& range,
                                   int point);

    // The passes of a recording in the newer block headers: the fast-stream pass (labelled
    // " IMPORT.STANDARD") or the standard pass where the recording keeps the norm's record, then
    // the user pass.
    QVector<AggregatePass> newHeaderPasses();

    // Whether the version of the archive's stored identity is not below the given firmware
    // minimum of the model the identity names, compared as numbers; false with "Module not found
    // for. AnalyzerID:" when no installed module has that name.
    bool storedVersionReaches(Vtl15ImgAnalyzerFeatures::Firmware minimum);

    // Runs one aggregate pass over the recording's "PQA" files in the R35 record columns of the
    // recorded point: the newer header with the separate schema, else the version 2 header with
    // the common schema; the status of that import.
    virtual Status runAggregatePass(const AggregatePass& pass, const PqaRecordedPoint& point);

    // The head of the log line written before each aggregate pass (followed by its label).
    virtual QString aggregateSignature() const;

private:
    const QString m_modelName;
    int m_recording = 0;
};

} // namespace Vtl15
