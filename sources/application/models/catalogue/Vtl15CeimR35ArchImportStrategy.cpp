#include "Vtl15CeimR35ArchImportStrategy.h"

#include "ImportWaveformReaders.h"
#include "LogFileImport.h"
#include "RecordedPointImportSteps.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimIDAnalyzer.h"
#include "Vtl15CeimJoinRawDataFeederFactory.h"
#include "Vtl15CeimPQAAggregateSchemed.h"
#include "Vtl15CeimPQAAggregateSeparate.h"
#include "Vtl15CeimPQSSignals.h"
#include "Vtl15CeimPQTTransients.h"
#include "Vtl15CeimTimeZone.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmimPQAv2HeaderReader.h"
#include "Vtl15CmimPQAv4_5HeaderReader.h"
#include "Vtl15CmimR35Schema.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15IpsAnalyzerCapabilities.h"

#include <QtCore/QDebug>

#include <QtCore/QtDebug>

namespace Vtl15 {

namespace {

// The largest single progress step: reports the import as done whatever is left.
constexpr quint32 kCompleteProgress = 0xFFFFFFFFu;

// The minimum version of each model's identity check, in the order of the family.
const Vtl15CmgMap<QString, QString>& minimumVersions()
{
    static const Vtl15CmgMap<QString, QString> table = Vtl15CmgMap<QString, QString>()
        << qMakePair(QStringLiteral("OQT-R18"), QStringLiteral("0.30"))
        << qMakePair(QStringLiteral("OQT-R18P"), QStringLiteral("0.30"))
        << qMakePair(QStringLiteral("OQT-R35"), QStringLiteral("0.00"))
        << qMakePair(QStringLiteral("OQT-R35B"), QStringLiteral("0.01"))
        << qMakePair(QStringLiteral("OQT-R35M"), QStringLiteral("0.01"))
        << qMakePair(QStringLiteral("OQT-R64"), QStringLiteral("0.00"))
        << qMakePair(QStringLiteral("OQT-R43"), QStringLiteral("0.00"))
        << qMakePair(QStringLiteral("OQT-R69"), QStringLiteral("0.00"))
        << qMakePair(QStringLiteral("OQT-R82"), QStringLiteral("0.00"));
    return table;
}

// Whether a recording of the model made with firmware version is in the newer recording format
// (two aggregate passes over the newer block headers): the version reaches the model's own
// recording-format threshold ("1.10" for the OQT-R18, "0.00" for the OQT-R82), which is not the
// threshold of its settings. The archive's readers ask the same question of the same threshold.
bool reachesRecordingFormat(const QString& modelName, const QString& version)
{
    return Vtl15CestAnalyzerIdProvider::isAnalyzerVersionSupported(
        modelName, version, Vtl15CmgModelCatalogue::instance());
}

// One aggregate pass of the newer block headers: the classes taken, those of the other passes
// over the same files, and the label of the pass's log line.
struct AggregatePass
{
    QVector<int> classes;
    QVector<int> separate;
    const char* label = "";
};

// The head of the aggregate step's log lines, the same for every model of the family.
const char kAggregateSignature[] =
    "virtual Vtl15::Status Vtl15::Vtl15CeimR35ArchImportStrategy::importAggregate()";

} // namespace

Vtl15CeimR35ArchImportStrategy::Vtl15CeimR35ArchImportStrategy(const QString& sourcePath,
                                                               const QString& archivePath,
                                                               const Vtl15CmtDateTimeRange& range,
                                                               int point)
    : Vtl15CeimR35ArchImportStrategy(QStringLiteral("OQT-R35"), sourcePath, archivePath, range,
                                     point)
{
}

Vtl15CeimR35ArchImportStrategy::Vtl15CeimR35ArchImportStrategy(const QString& modelName,
                                                               const QString& sourcePath,
                                                               const QString& archivePath,
                                                               const Vtl15CmtDateTimeRange& range,
                                                               int point)
    : Vtl15IeimArchImportStrategy(sourcePath, archivePath, range, point)
    , m_modelName(modelName)
{
    bindIdentity();
    context().setTotalBytesEstimate([this] { return progressEstimate(); });
}

quint64 Vtl15CeimR35ArchImportStrategy::progressEstimate()
{
    QString version;
    const bool twoPasses =
        Vtl15CeimIDAnalyzer(&context(), context().modelName(), QStringLiteral("0.00"))
                .checkIdentity(&version)
            == Status_Ok
        && reachesRecordingFormat(context().modelName(), version);
    const quint64 factor = twoPasses ? 2 : 1;
    const Vtl15CeimJoinRawDataFeederFactory feeders(&context());
    // The transients are read only for the models that record them.
    const Vtl15IpsAnalyzerCapabilities* analyzer =
        Vtl15CmgModelCatalogue::instance().analyzerByName(context().modelName());
    const quint64 transients =
        analyzer && Vtl15CeimPQTTransients::acceptsAnalyzerType(analyzer->analyzerType())
        ? feeders.totalSize(QStringLiteral("PQT"))
        : 0;
    return 2
        * (feeders.totalSize(QStringLiteral("RUV")) + feeders.totalSize(QStringLiteral("PQR"))
           + feeders.totalSize(QStringLiteral("PQS")) + transients)
        + 2 * factor * feeders.totalSize(QStringLiteral("PQA"))
        + feeders.totalSize(QStringLiteral("VOV"));
}

Vtl15CeimR35ArchImportStrategy::~Vtl15CeimR35ArchImportStrategy() = default;

Status Vtl15CeimR35ArchImportStrategy::finishImport(Status result)
{
    context().progress(kCompleteProgress);
    return Vtl15IeimArchImportStrategy::finishImport(result);
}

void Vtl15CeimR35ArchImportStrategy::bindIdentity()
{
    // The layout and name of the model the identification names, which may be another model of
    // the family than this strategy's (the probe then refuses the source).
    const QString name = identityModelName();
    context().setDirTreeSpecs(Vtl15CcgMainModuleUtilities::dirTreeSpecs(name));
    context().setModelName(name);
}

QString Vtl15CeimR35ArchImportStrategy::minimumVersionOf(const QString& modelName)
{
    return minimumVersions().value(modelName, QStringLiteral("0.00"));
}

QString Vtl15CeimR35ArchImportStrategy::identityFilePath() const
{
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(m_modelName);
    return layout ? layout->identityFileName() : QString();
}

QString Vtl15CeimR35ArchImportStrategy::analyzerName() const
{
    return m_modelName;
}

Status Vtl15CeimR35ArchImportStrategy::importAnalyzer()
{
    return Vtl15CeimIDAnalyzer(&context(), m_modelName, minimumVersionOf(m_modelName))
        .importIdentity();
}

Status Vtl15CeimR35ArchImportStrategy::importLogFile()
{
    return Vtl::LogFileImport(&context()).import();
}

void Vtl15CeimR35ArchImportStrategy::setRecordedPointSource(PqaRecordedPointSource source)
{
    setPqaRecordedPointSource(std::move(source));
}

Status Vtl15CeimR35ArchImportStrategy::importAggregate()
{
    const PqaRecordedPointSource source = pqaRecordedPointSource();
    Vtl15CeaArchiverTRVAR20* archive = context().destinationArchive();
    if (!source || !archive) {
        qWarning() << "no recorded-point source for the aggregate import"
                   << statusToString(Status_NoResources);
        return Status_NoResources;
    }
    PqaRecordedPoint point = source(*archive);
    point.hasWaveform = importWaveformTest(*archive);
    const Vtl15CeimJoinRawDataFeederFactory feeders(&context());
    const Vtl15CestAnalyzerIdProvider identity(*archive);
    const bool newHeader = reachesRecordingFormat(identity.analyzerName(), identity.version());
    if (!newHeader) {
        context().traceLine(__LINE__, QLatin1String(kAggregateSignature));
        return importEarlierAggregate(feeders, point);
    }
    const AggregatePass passes[] = {
        {{1, 2}, {0}, " IMPORT.FAST.STREAM"},
        {{1}, {0, 2}, " IMPORT.STANDARD"},
        {{0}, {1, 2}, " IMPORT.USER"},
    };
    const bool fastStream = context().isFastStream();
    const bool runs[] = {fastStream, context().isStandardAggregation() && !fastStream, true};
    using Aggregate = Vtl15CeimPQAAggregateSeparate<Vtl15CmimR35SchemaSeparate>;
    if (runs[1] && runs[2]) {
        // The norm's records and the user's lie in the same files: imported together, the
        // user's counted in the norm's counting pass.
        context().traceLine(__LINE__, QLatin1String(kAggregateSignature),
                            QLatin1String(passes[1].label));
        context().traceLine(__LINE__, QLatin1String(kAggregateSignature),
                            QLatin1String(passes[2].label));
        Vtl15CmimPQAv4_5HeaderReader standardHeader;
        Vtl15CmimPQAv4_5HeaderReader userHeader;
        Aggregate standard(&context(), &standardHeader, &feeders, passes[1].classes,
                           passes[1].separate, point);
        // The user's rows may be appended on a thread of their own beside the norm's: their
        // waveform test is one of their own.
        PqaRecordedPoint userPoint = point;
        if (point.hasWaveform)
            userPoint.hasWaveform = importWaveformTest(*archive);
        Aggregate user(&context(), &userHeader, &feeders, passes[2].classes, passes[2].separate,
                       userPoint);
        return Vtl15CeimPQAAggregate::importTogether(standard, user);
    }
    Status status = Status_Ok;
    // What a pass found of the files: a later pass whose classes it did not meet there is spared
    // reading them again.
    Vtl15CeimPQAAggregate::FileSurvey survey;
    bool earlierPass = false;
    for (int i = 0; i < 3; ++i) {
        if (!runs[i])
            continue;
        context().traceLine(__LINE__, QLatin1String(kAggregateSignature),
                            QLatin1String(passes[i].label));
        Vtl15CmimPQAv4_5HeaderReader header;
        Aggregate aggregate(&context(), &header, &feeders, passes[i].classes, passes[i].separate,
                            point);
        aggregate.setEarlierSurvey(survey);
        // An earlier pass over the same files reported the bytes that no pass takes.
        aggregate.setSharedDamageReported(earlierPass);
        earlierPass = true;
        status = aggregate.import();
        if (status != Status_Ok)
            return status;
        if (aggregate.survey().onlyOwnBlocks)
            survey = aggregate.survey();
    }
    return status;
}

Status Vtl15CeimR35ArchImportStrategy::importTimeZone()
{
    const Vtl15ImgDirTreeLayout* layout = context().dirTreeSpecs();
    return Vtl15CeimTimeZone(&context(), layout ? layout->logFileName() : QString()).import();
}

Status Vtl15CeimR35ArchImportStrategy::importOscillograms()
{
    return importRecordedOscillograms(*this);
}

Status Vtl15CeimR35ArchImportStrategy::importRMS()
{
    return importRecordedRms(*this);
}

Status Vtl15CeimR35ArchImportStrategy::importTransients()
{
    // Only the models that record transients have the step.
    const int type = recordedAnalyzerType(archive());
    if (!Vtl15CeimPQTTransients::acceptsAnalyzerType(type)
        || Vtl15CeimPQTTransients::progressSize(&context()) == 0)
        return Status_Ok;
    return Vtl15CeimPQTTransients(&context(), type).run();
}

Status Vtl15CeimR35ArchImportStrategy::importSignals()
{
    if (Vtl15CeimPQSSignals::progressSize(&context()) == 0)
        return Status_Ok;
    return Vtl15CeimPQSSignals(&context(), recordedAnalyzerType(archive())).run();
}

Status Vtl15CeimR35ArchImportStrategy::importEvents()
{
    return importRecordedEvents(*this);
}

Status
Vtl15CeimR35ArchImportStrategy::importEarlierAggregate(const Vtl15IeimRawDataFeederFactory& feeders,
                                                       const PqaRecordedPoint& point)
{
    Vtl15CmimPQAv2HeaderReader header;
    return Vtl15CeimPQAAggregateSchemed<Vtl15CmimR35Schema>(&context(), &header, &feeders, {0},
                                                            point)
        .import();
}

Status Vtl15CeimR35ArchImportStrategy::importGpsPositions()
{
    return importGpsPositionsFromLog();
}

} // namespace Vtl15
