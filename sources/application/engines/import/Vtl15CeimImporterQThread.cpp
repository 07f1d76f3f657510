#include "Vtl15CeimImporterQThread.h"

#include "ImportLogging.h"
#include "Vtl15CeimRawArchive.h"

#include "Vtl15IeimImportStrategy.h"
#include "Vtl15IeimImportStrategyFactory.h"
#include "Vtl15IeimWrittenRows.h"
#include "Vtl15ImimImportContex.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMutexLocker>
#include <QtCore/QtDebug>

namespace Vtl15 {

namespace {

Vtl15CeimImporterQThread::ImportedArchiveStep& importedArchiveStep()
{
    static Vtl15CeimImporterQThread::ImportedArchiveStep step;
    return step;
}

Vtl15CeimImporterQThread::WrittenRowsWatch& writtenRowsWatch()
{
    static Vtl15CeimImporterQThread::WrittenRowsWatch make;
    return make;
}

} // namespace

void Vtl15CeimImporterQThread::setImportedArchiveStep(ImportedArchiveStep step)
{
    importedArchiveStep() = std::move(step);
}

void Vtl15CeimImporterQThread::setWrittenRowsWatch(WrittenRowsWatch make)
{
    writtenRowsWatch() = std::move(make);
}

Vtl15CeimImporterQThread::Vtl15CeimImporterQThread(const QString& sourcePath,
                                                   const QString& archivePath,
                                                   const Vtl15CmtDateTimeRange& range, int point,
                                                   FactoryLookup lookup,
                                                   Vtl15CeimImporter::LineSink sink)
    : m_sourcePath(sourcePath)
    , m_archivePath(archivePath)
    , m_range(range)
    , m_point(point)
    , m_lookup(std::move(lookup))
    , m_sink(std::move(sink))
{
}

Vtl15CeimImporterQThread::~Vtl15CeimImporterQThread()
{
    wait();
}

void Vtl15CeimImporterQThread::slotForceEOF()
{
    QMutexLocker lock(&m_mutex);
    m_stopAsked.store(true);
    if (m_strategy && m_strategy->importContext())
        m_strategy->importContext()->forceEndOfFeed();
}

void Vtl15CeimImporterQThread::run()
{
    // The probe of every model and the import open the same source: it is listed once.
    const Vtl15CeimRawArchive::SharedListing listing;
    const Vtl15IeimImportStrategyFactory* factory = m_lookup ? m_lookup(m_sourcePath) : nullptr;
    if (!factory) {
        qWarning() << "Unable to find module with import strategy";
        return;
    }
    // A stop asked while the models were probed: no archive is begun.
    if (m_stopAsked.load()) {
        m_status.store(Status_Terminated);
        return;
    }

    // What watches the rows the import writes lives until the step after it has used them.
    std::shared_ptr<Vtl15IeimWrittenRows> watched;
    if (writtenRowsWatch() && importedArchiveStep()) {
        try {
            watched = writtenRowsWatch()();
        } catch (...) {
            watched.reset();
        }
    }
    Vtl15IeimImportStrategy* strategy = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        m_strategy = factory->createStrategy(m_sourcePath, m_archivePath, m_range, m_point);
        if (!m_strategy) {
            qWarning() << "Unable to create import strategy";
            return;
        }
        strategy = m_strategy.get();
        Vtl15ImimImportContex* context = strategy->importContext();
        // A stop asked while the strategy was built reaches its feeders from their first read.
        if (context && m_stopAsked.load())
            context->forceEndOfFeed();
        if (context)
            context->setWrittenRows(watched.get());
        if (context) {
            connect(context, &Vtl15ImimImportContex::signalProgressInfo, this,
                    &Vtl15CeimImporterQThread::signalProgressInfo, Qt::DirectConnection);
            connect(context, &Vtl15ImimImportContex::signalProgressError, this,
                    &Vtl15CeimImporterQThread::signalProgressError, Qt::DirectConnection);
            connect(context, &Vtl15ImimImportContex::signalUnmatchedRecords, this,
                    &Vtl15CeimImporterQThread::signalUnmatchedRecords, Qt::DirectConnection);
        }
    }

    // A stop asked before the import began ends it before its first step.
    // The wall times of the end and of the step after it, on the debug output of the import's stamps.
    const bool stamped = lcImportStamps().isDebugEnabled();
    QElapsedTimer timer;
    Status status =
        m_stopAsked.load() ? Status_Terminated : Vtl15CeimImporter(strategy, m_sink).import();
    if (stamped)
        timer.start();
    status = strategy->finishImport(status);
    {
        QMutexLocker lock(&m_mutex);
        m_strategy.reset();
    }
    if (stamped)
        qCDebug(lcImportStamps, "finishImport took %.2f ms", double(timer.nsecsElapsed()) / 1e6);
    // The strategy closed the archive it wrote; what follows only reads it.
    if (status == Status_Ok && importedArchiveStep()) {
        if (stamped)
            timer.start();
        try {
            importedArchiveStep()(m_archivePath, m_stopAsked, watched.get());
        } catch (...) {
            // The archive is whole: a step that failed leaves the import's result as it is.
            qWarning() << "The step after the import of" << m_archivePath << "failed";
        }
        if (stamped)
            qCDebug(lcImportStamps, "the step after the import took %.2f ms",
                    double(timer.nsecsElapsed()) / 1e6);
    }
    m_status.store(status);
}

} // namespace Vtl15
