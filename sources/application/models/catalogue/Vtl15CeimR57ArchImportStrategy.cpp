/*
 * Imports one recording from a card that holds a folder per recording. Construction takes the
 * recording number from the source's entry names and puts it in the context with the layout and
 * name the identity gives, where the identity step reads them. That step has to run before the
 * aggregate step, which chooses its passes by the stored version and the context's averaging
 * flags. The oscillogram, RMS and event steps pass this strategy to shared functions, while the
 * aggregate passes share one recorded point and stop at the first failure.
 */
#include "Vtl15CeimR57ArchImportStrategy.h"

#include "ImportWaveformReaders.h"
#include "LogFileImport.h"
#include "RecordedPointImportSteps.h"
#include "RecordingFolderModels.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimJoinRawDataFeederFactory.h"
#include "Vtl15CeimPQAAggregateSchemed.h"
#include "Vtl15CeimPQAAggregateSeparate.h"
#include "Vtl15CeimR57IDAnalyzer.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15CmimPQAv2HeaderReader.h"
#include "Vtl15CmimPQAv4_5HeaderReader.h"
#include "Vtl15CmimR35Schema.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15ImgDirTreeLayout.h"

#include "LinuxMeterModelNames.h"
#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// The largest single progress step: reports the import as done whatever is left.
constexpr quint32 kCompleteProgress = 0xFFFFFFFFu;

} // namespace

Vtl15CeimR57ArchImportStrategy::Vtl15CeimR57ArchImportStrategy(const QString& sourcePath,
                                                               const QString& archivePath,
                                                               const Vtl15CmtDateTimeRange& range,
                                                               int point)
    : Vtl15CeimR57ArchImportStrategy(modelNameOqtR57(), sourcePath, archivePath, range, point)
{
}

Vtl15CeimR57ArchImportStrategy::Vtl15CeimR57ArchImportStrategy(const QString& modelName,
                                                               const QString& sourcePath,
                                                               const QString& archivePath,
                                                               const Vtl15CmtDateTimeRange& range,
                                                               int point)
    : Vtl15IeimArchImportStrategy(sourcePath, archivePath, range, point)
    , m_modelName(modelName)
{
    // The recording number replaces the point the caller gave (also the probe's -1).
    m_recording = recordingNumberOf(rawArchive().entryNames());
    // From here the context's point is the recording number; the identity step builds its folder
    // name from it, so it has to be set before that step runs.
    context().setPoint(m_recording);
    // The layout and name of the model the identity names, which may be another recording-folder
    // model than this strategy's (the probe then refuses the source).
    const QString name = identityModelName();
    context().setDirTreeSpecs(Vtl15CcgMainModuleUtilities::dirTreeSpecs(name));
    context().setModelName(name);
    // The estimate captures this strategy and is worked out when the context asks for it, so it
    // must not be asked for once the strategy is gone.
    context().setTotalBytesEstimate([this] { return progressEstimate(); });
}

Vtl15CeimR57ArchImportStrategy::~Vtl15CeimR57ArchImportStrategy() = default;

Status Vtl15CeimR57ArchImportStrategy::finishImport(Status result)
{
    context().progress(kCompleteProgress);
    return Vtl15IeimArchImportStrategy::finishImport(result);
}

// The weighting is applied after the sum: with 100 bytes of RUV, 50 of PQA and 30 of VOV, twice
// holds 150 and the total is 2 * 150 + 30 = 330.
quint64 Vtl15CeimR57ArchImportStrategy::progressEstimate()
{
    const Vtl15CeimJoinRawDataFeederFactory feeders(&context());
    quint64 twice = 0;
    for (const char* kind : {"RUV", "PQR", "PQA", "PQT", "PQS"})
        twice += feeders.totalSize(QLatin1String(kind));
    return 2 * twice + feeders.totalSize(QStringLiteral("VOV"));
}

// Uses the layout of this strategy's own model, not the one in the context, which follows the name
// found in the identity. Empty when the model has no layout.
QString Vtl15CeimR57ArchImportStrategy::identityFilePath() const
{
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(m_modelName);
    if (!layout)
        return QString();
    return layout->pointFolder(recordingPoint(m_recording)) + QLatin1Char('/')
        + layout->pointIdentityFileName();
}

QString Vtl15CeimR57ArchImportStrategy::analyzerName() const
{
    return m_modelName;
}

Status Vtl15CeimR57ArchImportStrategy::importAnalyzer()
{
    // No version number of zero or more falls below this minimum. Derived models that keep this
    // step are checked under their own name, since m_modelName is what they passed in.
    return Vtl15CeimR57IDAnalyzer(&context(), m_modelName, QStringLiteral("0.00")).importIdentity();
}

Status Vtl15CeimR57ArchImportStrategy::importLogFile()
{
    return Vtl::LogFileImport(&context()).import();
}

Status Vtl15CeimR57ArchImportStrategy::importOscillograms()
{
    return importRecordedOscillograms(*this);
}

Status Vtl15CeimR57ArchImportStrategy::importRMS()
{
    return importRecordedRms(*this);
}

Status Vtl15CeimR57ArchImportStrategy::importEvents()
{
    return importRecordedEvents(*this);
}

Status Vtl15CeimR57ArchImportStrategy::importGpsPositions()
{
    // Nothing to read on these models; success lets the step pass without touching the archive.
    return Status_Ok;
}

QVector<Vtl15CeimR57ArchImportStrategy::AggregatePass>
Vtl15CeimR57ArchImportStrategy::aggregatePasses()
{
    // This branch is also taken when the stored identity names no known module or its version
    // can't be compared, so such a recording gets the single version 2 pass with kind 0 in the
    // main rows.
    if (!storedVersionReaches(Vtl15ImgAnalyzerFeatures::Firmware_RecordingFormat))
        return {AggregatePass{false, {0}, {}, QString()}};
    return newHeaderPasses();
}

QVector<Vtl15CeimR57ArchImportStrategy::AggregatePass>
Vtl15CeimR57ArchImportStrategy::newHeaderPasses()
{
    // Each pass places kinds 0, 1 and 2 exactly once, in either the main or the separate rows.
    // Fast stream is tested first and wins if both flags are set. A standard recording gives main
    // 1 with separate 0 and 2, then main 0 with separate 1 and 2; with neither flag only the user
    // pass is left.
    QVector<AggregatePass> passes;
    if (context().isFastStream())
        passes << AggregatePass{true, {1, 2}, {0}, QStringLiteral(" IMPORT.STANDARD")};
    else if (context().isStandardAggregation())
        passes << AggregatePass{true, {1}, {0, 2}, QStringLiteral(" IMPORT.STANDARD")};
    passes << AggregatePass{true, {0}, {1, 2}, QStringLiteral(" IMPORT.USER")};
    return passes;
}

bool Vtl15CeimR57ArchImportStrategy::storedVersionReaches(
    Vtl15ImgAnalyzerFeatures::Firmware minimum)
{
    // Reads the identity from the archive, not from the source, so the answer is meaningful only
    // after the identity has been stored.
    const Vtl15CestAnalyzerIdProvider identity(archive(), &Vtl15CmgModelCatalogue::instance());
    const Vtl15ImgAnalyzerFeatures* features = identity.analyzerName().isEmpty()
        ? nullptr
        : Vtl15CcgMainModuleUtilities::analyzerSpecs(identity.analyzerName());
    if (!features) {
        qWarning() << "Module not found for. AnalyzerID:" << identity.analyzerName();
        return false;
    }
    bool ok = false;
    const int order =
        Vtl15CmgVersion::compareTexts(identity.version(), features->minimumFirmware(minimum), &ok);
    // A version equal to the minimum counts as reached; texts that can't be compared leave ok
    // false and count as not reached.
    return ok && order >= 0;
}

Status Vtl15CeimR57ArchImportStrategy::importAggregate()
{
    const PqaRecordedPointSource source = pqaRecordedPointSource();
    Vtl15CeaArchiverTRVAR20* archive = context().destinationArchive();
    if (!source || !archive) {
        qWarning() << "no recorded-point source for the aggregate import"
                   << statusToString(Status_NoResources);
        return Status_NoResources;
    }
    PqaRecordedPoint point = source(*archive);
    // Replaces whatever the source put in this flag, before the first pass, so that all passes
    // work from the same point.
    point.hasWaveform = importWaveformTest(*archive);
    // The list is built once, before any pass runs. A failing first pass keeps the user pass from
    // running, and passes already finished are not undone here.
    for (const AggregatePass& pass : aggregatePasses()) {
        // Logged before the pass runs, so after a failure the last label written is that of the
        // pass that failed.
        context().traceLine(__LINE__, aggregateSignature(), pass.label);
        const Status status = runAggregatePass(pass, point);
        if (status != Status_Ok)
            return status;
    }
    return Status_Ok;
}

QString Vtl15CeimR57ArchImportStrategy::aggregateSignature() const
{
    // A fixed text, so a derived model logs this class's name unless it overrides the method.
    return QStringLiteral(
        "virtual Vtl15::Status Vtl15::Vtl15CeimR57ArchImportStrategy::importAggregate()");
}

Status Vtl15CeimR57ArchImportStrategy::runAggregatePass(const AggregatePass& pass,
                                                        const PqaRecordedPoint& point)
{
    // The feeders and the header reader are locals handed over by address; this holds because
    // import runs to its end before they go out of scope.
    const Vtl15CeimJoinRawDataFeederFactory feeders(&context());
    // The version 2 import takes no separate kinds, so anything listed there would be ignored;
    // aggregatePasses leaves that list empty for this pass.
    if (!pass.newHeader) {
        Vtl15CmimPQAv2HeaderReader header;
        return Vtl15CeimPQAAggregateSchemed<Vtl15CmimR35Schema>(&context(), &header, &feeders,
                                                                pass.mainKinds, point)
            .import();
    }
    Vtl15CmimPQAv4_5HeaderReader header;
    return Vtl15CeimPQAAggregateSeparate<Vtl15CmimR35SchemaSeparate>(
               &context(), &header, &feeders, pass.mainKinds, pass.separateKinds, point)
        .import();
}

} // namespace Vtl15
