/*
 * Imports one SQLite analysis file into a scratch archive through separate steps that share
 * m_context and m_archive. The configuration step stores the point settings which the aggregate
 * and oscillogram steps read back from the archive, so it has to run before them. Events also need
 * the recorded range to be set in the context. finishImport settles what becomes of the scratch
 * file; without that call the destructor discards it.
 */
#include "Vtl15CeimR26AnalysisImportStrategy.h"

#include "ImportWaveformReaders.h"
#include "PqaRecordedPoint.h"
#include "RecordedPointImportSteps.h"
#include "RecordedPointSettings.h"
#include "Vtl15CeimR26AnalysisAggregate.h"
#include "Vtl15CeimR26AnalysisAnalyzer.h"
#include "Vtl15CeimR26AnalysisConfiguration.h"
#include "Vtl15CeimR26AnalysisEN50160Configuration.h"
#include "Vtl15CeimR26AnalysisOscillograms.h"
#include "Vtl15CeimR26SqlVOVRawDataFeederFactory.h"
#include "Vtl15CeimVOVEvents.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgR26ModuleId.h"
#include "Vtl15CmgR26kModuleId.h"
#include "Vtl15CmgR26kxModuleId.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IeimArchImportStrategy.h"
#include "Vtl15IeimRawDataFeeder.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Shared by the progress estimate and importEvents, so that the bytes counted belong to the feed
// that is read.
const char* const kEventKind = "VOV";

} // namespace

// The context receives the address of m_archive, which is declared before it and is therefore
// constructed earlier and destroyed later.
Vtl15CeimR26AnalysisImportStrategy::Vtl15CeimR26AnalysisImportStrategy(const QString& sourcePath,
                                                                       const QString& archivePath,
                                                                       const Vtl15CmtDateTimeRange&,
                                                                       int)
    : m_archivePath(archivePath)
    , m_scratchPath(Vtl15IeimArchImportStrategy::scratchPathOf(archivePath))
    , m_context(sourcePath, &m_archive)
{
    // A failed creation shows later, as the status of the first step that writes.
    m_archive.create(m_scratchPath, 1);
    // Covers oscillograms and events only; importConfiguration adds the aggregate's share.
    m_context.setTotalBytes(progressEstimate());
}

quint64 Vtl15CeimR26AnalysisImportStrategy::progressEstimate()
{
    // A source that is no analysis file (a card's folder, asked whether it is one) has nothing
    // to count.
    if (!m_context.database().isOpen())
        return 0;
    // Ten oscillogram rows and five events give 10 * 4096 + 5 * 26 = 41090 bytes.
    return Vtl15CeimR26AnalysisOscillograms::rowCount(&m_context)
        * Vtl15CeimR26AnalysisOscillograms::kRowTotalBytes
        + Vtl15CeimR26SqlVOVRawDataFeederFactory(&m_context)
              .totalSize(QString::fromLatin1(kEventKind));
}

Vtl15CeimR26AnalysisImportStrategy::~Vtl15CeimR26AnalysisImportStrategy()
{
    // Reached without finishImport, for example when the caller gives up midway; the scratch
    // archive must not be left behind.
    if (!m_finished)
        discardScratch();
}

void Vtl15CeimR26AnalysisImportStrategy::discardScratch()
{
    Vtl15IeimArchImportStrategy::discardScratchArchive(m_archive, m_scratchPath);
}

Status Vtl15CeimR26AnalysisImportStrategy::importAnalyzer()
{
    const QStringList family{Vtl15CmgR26ModuleId::name(), Vtl15CmgR26kModuleId::name(),
                             Vtl15CmgR26kxModuleId::name()};
    return Vtl15CeimR26AnalysisAnalyzer(&m_context, family, QStringLiteral("1.00"),
                                        &Vtl15CmgModelCatalogue::instance())
        .importIdentity();
}

Status Vtl15CeimR26AnalysisImportStrategy::importConfiguration()
{
    // Must succeed first, because createAggregate below reads the stored point settings back from
    // the archive.
    const Status status = Vtl15CeimR26AnalysisConfiguration(&m_context).import();
    if (status != Status_Ok)
        return status;
    // Built here just to learn its size and then dropped; importAggregate creates its own. The
    // size is added to the current total, so running this step twice would count it twice.
    std::unique_ptr<Vtl15CeimR26AnalysisAggregate> aggregate;
    // Without a readable point the aggregate step reports it; the total stays without it.
    if (createAggregate(aggregate) == Status_Ok && aggregate)
        m_context.setTotalBytes(m_context.totalBytes() + aggregate->progressSize());
    return Status_Ok;
}

Status Vtl15CeimR26AnalysisImportStrategy::createAggregate(
    std::unique_ptr<Vtl15CeimR26AnalysisAggregate>& aggregate)
{
    // Cleared first, so that each early return leaves the caller with a null pointer and the
    // status tells a missing table from an error.
    aggregate.reset();
    if (!Vtl15CmimSqlImportContex::hasTable(m_context.database(), QStringLiteral("pqa")))
        return Status_Ok;
    const PqaRecordedPointSource source = pqaRecordedPointSource();
    if (!source) {
        qWarning() << "no recorded-point source for the aggregate import"
                   << statusToString(Status_NoResources);
        return Status_NoResources;
    }
    Vtl15CpsMeasurementPoint point;
    const Status read = readRecordedPointSettings(m_archive, point);
    if (read != Status_Ok)
        return read;
    PqaRecordedPoint recorded = source(m_archive);
    // Set after the source has filled the record, so it replaces any waveform test the source
    // supplied.
    recorded.hasWaveform = importWaveformTest(m_archive);
    aggregate = std::make_unique<Vtl15CeimR26AnalysisAggregate>(&m_context, recorded,
                                                                point.general().mainsType());
    return Status_Ok;
}

Status Vtl15CeimR26AnalysisImportStrategy::importAggregate()
{
    std::unique_ptr<Vtl15CeimR26AnalysisAggregate> aggregate;
    // A file without the table comes back as Status_Ok with a null pointer, and that status is
    // passed on as success.
    const Status status = createAggregate(aggregate);
    if (status != Status_Ok || !aggregate)
        return status;
    return aggregate->import();
}

Status Vtl15CeimR26AnalysisImportStrategy::importEN50160Configuration()
{
    return Vtl15CeimR26AnalysisEN50160Configuration(&m_context).import();
}

Status Vtl15CeimR26AnalysisImportStrategy::importOscillograms()
{
    // A file without oscillograms needs no settings.
    if (Vtl15CeimR26AnalysisOscillograms::rowCount(&m_context) == 0)
        return Status_Ok;
    // The settings come from the archive being written, not from the source database, so this step
    // fails with the read status if no configuration has been stored.
    Vtl15CpsMeasurementPoint point;
    const Status read = readRecordedPointSettings(m_archive, point);
    if (read != Status_Ok)
        return read;
    return Vtl15CeimR26AnalysisOscillograms(&m_context, point.general().nominalFrequencyCode())
        .run();
}

Status Vtl15CeimR26AnalysisImportStrategy::importEvents()
{
    // The factory is a temporary that ends with this statement while the feeder lives on, so a
    // feeder must not refer back to its factory. A null feeder is treated like one without data.
    const std::unique_ptr<Vtl15IeimRawDataFeeder> feeder =
        Vtl15CeimR26SqlVOVRawDataFeederFactory(&m_context)
            .createFeeder(QString::fromLatin1(kEventKind));
    // A file without events needs no settings and gets no event entries.
    if (!feeder || feeder->size() == 0)
        return Status_Ok;
    // Events are placed in the recorded range; without one there is nowhere to put them.
    if (m_context.range() == Vtl15CmtDateTimeRange()) {
        // The data error goes to the log only: the events are dropped and the step still succeeds,
        // so the import can go on.
        qWarning() << "events of the analysis file without a recorded range skipped"
                   << statusToString(Status_Analysis_DataError);
        return Status_Ok;
    }
    return importEventsOfRecording<Vtl15SmimPQEv1Record>(m_archive, m_context, *feeder,
                                                         Vtl15CmtDateTimeRangeSet());
}

Status Vtl15CeimR26AnalysisImportStrategy::importRMS()
{
    qWarning() << "Import RMS is invalid!";
    return Status_Ok;
}

Status Vtl15CeimR26AnalysisImportStrategy::importGpsPositions()
{
    // Nothing is read or stored for positions; the step succeeds so that a caller running the
    // steps in turn is not stopped.
    return Status_Ok;
}

Status Vtl15CeimR26AnalysisImportStrategy::finishImport(Status result)
{
    // Set before the outcome is known, because from here on finishScratchArchive takes over the
    // scratch file and the destructor must not discard it again. The forced end of feed is passed
    // beside the result, so an import cut short can be told from a complete one even when its
    // steps returned Status_Ok.
    m_finished = true;
    return Vtl15IeimArchImportStrategy::finishScratchArchive(
        m_archive, m_scratchPath, m_archivePath, result, m_context.isEndOfFeedForced());
}

} // namespace Vtl15
