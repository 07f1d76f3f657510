/*
 * Carries out the import steps for one point of an R26-family card, most of them by building a
 * helper on the shared import context and returning its status. The constructor first gives that
 * context its folder layout, model name and size estimate. The configuration, oscillogram and
 * aggregate steps also draw on the recorded point, which an installed source reads from the
 * destination archive, so whatever it reads must be stored there beforehand. Without the point's
 * settings the configuration step falls back to the base class, while the oscillogram step answers
 * Status_NoResources.
 */
#include "Vtl15CeimR26ArchImportStrategy.h"

#include "IedDataStorage.h"
#include "ImportLogging.h"
#include "ImportWaveformReaders.h"
#include "LogFileImport.h"
#include "PqaRecordedPoint.h"
#include "RecordedPointImportSteps.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimIDAnalyzer.h"
#include "Vtl15CeimPQAAggregateSchemed.h"
#include "Vtl15CeimR26EN50160Configuration.h"
#include "Vtl15CeimR26RUVOscillograms.h"
#include "Vtl15CeimRawDataFeederFactory.h"
#include "Vtl15CmgR26ModuleId.h"
#include "Vtl15CmimPQAv0HeaderReader.h"
#include "Vtl15CmimR26Schema.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15SmimPQEv1Record.h"
#include "Vtl15Status.h"

#include <QtCore/QDebug>
#include <QtCore/QRegularExpression>

namespace Vtl15 {

// Delegates to the protected constructor, so the base model and the derived ones are set up by the
// same code.
Vtl15CeimR26ArchImportStrategy::Vtl15CeimR26ArchImportStrategy(const QString& sourcePath,
                                                               const QString& archivePath,
                                                               const Vtl15CmtDateTimeRange& range,
                                                               int point)
    : Vtl15CeimR26ArchImportStrategy(Vtl15CmgR26ModuleId::name(), sourcePath, archivePath, range,
                                     point)
{
}

Vtl15CeimR26ArchImportStrategy::Vtl15CeimR26ArchImportStrategy(const QString& modelName,
                                                               const QString& sourcePath,
                                                               const QString& archivePath,
                                                               const Vtl15CmtDateTimeRange& range,
                                                               int point)
    : Vtl15IeimArchImportStrategy(sourcePath, archivePath, range, point)
    , m_modelName(modelName)
{
    // The context follows the model that identityModelName gives, while importAnalyzer and
    // identityFilePath keep to m_modelName; the two names need not agree.
    const QString name = identityModelName();
    context().setDirTreeSpecs(Vtl15CcgMainModuleUtilities::dirTreeSpecs(name));
    context().setModelName(name);
    // The context receives a function and not a number, so the archive is scanned when the
    // estimate is asked for. It captures this strategy, which must still exist at that moment.
    context().setTotalBytesEstimate([this] { return progressEstimate(); });
}

quint64 Vtl15CeimR26ArchImportStrategy::dayFileBytes(const QString& extension)
{
    // Points count from 0 and folders from 1, so point 0 with "RUV" matches names such as
    // POINT1/<8 digits>/<8 digits>.RUV. The anchors keep out longer paths, and the two digit
    // groups are not compared with each other.
    const QRegularExpression dayFile(QStringLiteral("^POINT%1/[0-9]{8}/[0-9]{8}\\.%2$")
                                         .arg(context().point() + 1)
                                         .arg(QRegularExpression::escape(extension)));
    quint64 total = 0;
    for (const QString& name : rawArchive().entryNames()) {
        IedDataStoragePtr storage;
        // The name is tested first, so only matching entries are opened. One that cannot be opened
        // adds nothing to the total.
        if (dayFile.match(name).hasMatch() && rawArchive().openEntry(name, storage) == Status_Ok
            && storage)
            total += storage->size();
    }
    return total;
}

PqaRecordedPoint Vtl15CeimR26ArchImportStrategy::recordedPoint()
{
    // Without a source or an archive the result is a default point, so callers test its settings
    // before using it.
    const PqaRecordedPointSource source = pqaRecordedPointSource();
    Vtl15CeaArchiverTRVAR20* archive = context().destinationArchive();
    return source && archive ? source(*archive) : PqaRecordedPoint();
}

Status Vtl15CeimR26ArchImportStrategy::importEN50160Configuration()
{
    const PqaRecordedPoint point = recordedPoint();
    if (!point.settings) {
        // Without the recorded point, the card's norm file alone, as the other models do.
        return Vtl15IeimArchImportStrategy::importEN50160Configuration();
    }
    // The point's EN 50160 flag goes along as the step's switch: when it is off, the step answers
    // Status_Ok and stores nothing.
    return Vtl15CeimR26EN50160Configuration(&context(), point.en50160).import();
}

Status Vtl15CeimR26ArchImportStrategy::importOscillograms()
{
    // A recording without oscillograms needs no settings.
    if (Vtl15CeimR26RUVOscillograms::sizeEstimate(&context()) == 0)
        return Status_Ok;
    const PqaRecordedPoint point = recordedPoint();
    // The nominal frequency code comes from the settings, so without them the step stops here and
    // no default frequency is assumed.
    if (!point.settings) {
        qWarning() << "no recorded point for the oscillogram import"
                   << statusToString(Status_NoResources);
        return Status_NoResources;
    }
    return Vtl15CeimR26RUVOscillograms(&context(), point.settings->nominalFrequencyCode()).run();
}

Status Vtl15CeimR26ArchImportStrategy::importAggregate()
{
    const PqaRecordedPointSource source = pqaRecordedPointSource();
    Vtl15CeaArchiverTRVAR20* archive = context().destinationArchive();
    // Tested here and not through recordedPoint, whose default point would hide that the source or
    // the archive is absent.
    if (!source || !archive) {
        qWarning() << "no recorded-point source for the aggregate import"
                   << statusToString(Status_NoResources);
        return Status_NoResources;
    }
    PqaRecordedPoint point = source(*archive);
    // Has to follow the call of the source, which fills the whole point and would overwrite a test
    // set earlier.
    point.hasWaveform = importWaveformTest(*archive);
    // The aggregate import gets the addresses of the feeders and the header, so both are locals
    // that live until import() has returned.
    const Vtl15CeimRawDataFeederFactory feeders(&context());
    Vtl15CmimPQAv0HeaderReader header;
    return Vtl15CeimPQAAggregateSchemed<Vtl15CmimR26Schema>(&context(), &header, &feeders, {0},
                                                            point)
        .import();
}

Status Vtl15CeimR26ArchImportStrategy::importEvents()
{
    // The family keeps no clock resynchronisations, and its records are never tested against
    // them.
    const Vtl15CeimRawDataFeederFactory feeders(&context());
    return importEventFiles<Vtl15SmimPQEv1Record>(*this, feeders, Vtl15CmtDateTimeRangeSet());
}

quint64 Vtl15CeimR26ArchImportStrategy::progressEstimate()
{
    // With 1000 bytes of RUV, 5000 of PQA and 300 of VOV the total is 2 * 6000 + 300 = 12300. The
    // weights have to match the progress the steps report, or the display ends early or late.
    return 2 * (dayFileBytes(QStringLiteral("RUV")) + dayFileBytes(QStringLiteral("PQA")))
        + dayFileBytes(QStringLiteral("VOV"));
}

QString Vtl15CeimR26ArchImportStrategy::identityFilePath() const
{
    // Looks up the strategy's own model and not the name held by the context. A model without a
    // layout gives an empty path.
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(m_modelName);
    return layout ? layout->identityFileName() : QString();
}

QString Vtl15CeimR26ArchImportStrategy::analyzerName() const
{
    // Derived models pass their name to the constructor, so they need no override of this method.
    return m_modelName;
}

Status Vtl15CeimR26ArchImportStrategy::importAnalyzer()
{
    return Vtl15CeimIDAnalyzer(&context(), m_modelName, QStringLiteral("1.00")).importIdentity();
}

Status Vtl15CeimR26ArchImportStrategy::importLogFile()
{
    return Vtl::LogFileImport(&context()).import();
}

Status Vtl15CeimR26ArchImportStrategy::importRMS()
{
    qCDebug(lcImport) << "importRMS"
                      << "not implemented";
    return Status_Ok;
}

Status Vtl15CeimR26ArchImportStrategy::importGpsPositions()
{
    return importGpsPositionsFromLog();
}

} // namespace Vtl15
