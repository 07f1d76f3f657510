#pragma once

#include "Vtl15CeimImporter.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QMutex>
#include <QtCore/QSemaphore>
#include <QtCore/QSharedPointer>
#include <QtCore/QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15IeimImportStrategy;
class Vtl15IeimImportStrategyFactory;
class Vtl15IeimWrittenRows;

// One import on a thread of its own: finds the model whose strategy factory accepts the source,
// lets it build a strategy and runs the import driver over it. Progress and error notices of the
// strategy's context are relayed as the thread's own signals; every receiver must release one
// permit of the semaphore per signal it handled. status() is read after finished().
//
// The models are reached through the lookup given at construction (the application hands the
// installed modules' factories); without one no source is accepted.
class Vtl15CeimImporterQThread : public QThread
{
    Q_OBJECT

public:
    // The factory of the first installed model whose probe accepts the source; null for none.
    using FactoryLookup = std::function<const Vtl15IeimImportStrategyFactory*(const QString&)>;

    // point is 0-based, -1 for a source without points; an invalid range is the whole recording.
    Vtl15CeimImporterQThread(const QString& sourcePath, const QString& archivePath,
                             const Vtl15CmtDateTimeRange& range, int point, FactoryLookup lookup,
                             Vtl15CeimImporter::LineSink sink = Vtl15CeimImporter::LineSink());
    // Waits for the import to end.
    ~Vtl15CeimImporterQThread() override;

    // Status_NotSet until the driver has run, then its result.
    Status status() const { return Status(m_status.load()); }

    // What is done with an archive once an import wrote it whole (Status_Ok), on the importer
    // thread before the thread ends, so that the import's end is also its end: the program's
    // start installs the making of the first plots' overviews (installImportedArchiveOverviews),
    // which this library cannot reach. stopAsked turns true when the import is asked to stop
    // (slotForceEOF), and the step then ends soon. Set once at start-up, before any import; none
    // by default. It must not throw, and never changes the import's status.
    // watched is what watched the rows the import wrote (setWrittenRowsWatch), null without.
    using ImportedArchiveStep =
        std::function<void(const QString& archivePath, const std::atomic_bool& stopAsked,
                           Vtl15IeimWrittenRows* watched)>;
    static void setImportedArchiveStep(ImportedArchiveStep step);
    // What makes, for every import, the watch of the rows it writes (Vtl15IeimWrittenRows), handed
    // to the imported archive's step afterwards; set once at start-up with the step, before any
    // import; none by default.
    using WrittenRowsWatch = std::function<std::shared_ptr<Vtl15IeimWrittenRows>()>;
    static void setWrittenRowsWatch(WrittenRowsWatch make);

signals:
    void signalProgressInfo(QSharedPointer<QSemaphore>, quint64 ulBytesTotal, quint64 ulBytesNow);
    void signalProgressError(QSharedPointer<QSemaphore>, quint64 ulBytesTotal,
                             quint64 ulBytesErrorNow, const QString lastErrorMsg);
    // Aggregate records of a length the recording's settings give none of (the context's
    // signalUnmatchedRecords).
    void signalUnmatchedRecords(quint64 count, quint32 recordBytes, const QString lengths);

public slots:
    // Asks the import to stop: its feeders end with Status_Terminated and the unfinished archive
    // is removed. From any thread, at any time; a stop asked before the strategy exists (while
    // the models are probed) ends the thread with Status_Terminated before any step runs.
    void slotForceEOF();

protected:
    void run() override;

private:
    const QString m_sourcePath;
    const QString m_archivePath;
    const Vtl15CmtDateTimeRange m_range;
    const int m_point;
    const FactoryLookup m_lookup;
    const Vtl15CeimImporter::LineSink m_sink;
    std::atomic<int> m_status{Status_NotSet};
    // Set by slotForceEOF, read by the thread where no strategy exists yet to take the stop, and
    // by the step after the import.
    std::atomic_bool m_stopAsked{false};
    QMutex m_mutex;
    // Guarded by m_mutex: exists only while an import runs.
    std::unique_ptr<Vtl15IeimImportStrategy> m_strategy;
};

} // namespace Vtl15
