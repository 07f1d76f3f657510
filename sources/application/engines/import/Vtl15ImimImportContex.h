#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15ImimFeedReport.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QSemaphore>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>

#include <functional>

Q_DECLARE_METATYPE(QSharedPointer<QSemaphore>)

namespace Vtl15 {

class Vtl15IeimWrittenRows;

class Vtl15CeaArchiverTRVAR20;

// What every step of an import works against: where the data go, which part of the recording is
// wanted, and how progress and errors reach the user. Lives on the importer thread.
//
// Notices are throttled by one semaphore permit that every signal carries: the receiver (queued,
// on the GUI thread) must release one permit per signal once it has handled it. So at most one
// notice is in flight; progress never waits (it is dropped when the permit is taken, and sent at
// most every 300 ms until the last one), an error notice waits at most 3000 ms for the permit
// and is dropped after that.
class Vtl15ImimImportContex : public QObject, public Vtl15ImimFeedReport
{
    Q_OBJECT

public:
    static constexpr qint64 kProgressIntervalMs = 300;
    static constexpr int kErrorWaitMs = 3000;
    // Between two looks at the clock and the permit at least this many bytes are read, so that
    // the records of a large import are not each timed.
    static constexpr quint64 kProgressLookBytes = 64 * 1024;

    explicit Vtl15ImimImportContex(QObject* parent = nullptr);
    ~Vtl15ImimImportContex() override;

    // The archive the import writes; null when there is none.
    virtual Vtl15CeaArchiverTRVAR20* destinationArchive() const = 0;
    // The part of the recording to import; invalid (both ends 0) for the whole recording.
    virtual Vtl15CmtDateTimeRange range() const = 0;

    // Adds bytes to the bytes read and tells the receiver, throttled as the class says.
    virtual void progress(quint32 bytes);
    // Tells the receiver of damaged or skipped input of the given size.
    virtual void error(const QString& message, quint64 errorSize);
    // Tells the receiver that count aggregate records of recordBytes bytes each match none of
    // the lengths the recording's settings give (lengths) and were not imported. Each length
    // is told once an import, so this notice is not throttled.
    virtual void unmatchedRecords(quint64 count, quint32 recordBytes,
                                  const QList<quint32>& lengths);

    void reportProgress(quint32 bytes) final { progress(bytes); }
    void reportError(const QString& text, quint64 size) final { error(text, size); }

    void setTotalBytes(quint64 total)
    {
        m_bytesTotal = total;
        m_totalEstimate = nullptr;
    }
    // The total is worked out by estimate when it is first asked for (by totalBytes or the
    // first progress with a receiver of the notices): a strategy built only to probe a source
    // never walks the source's files for it. The estimate must stay callable until then.
    using TotalEstimate = std::function<quint64()>;
    void setTotalBytesEstimate(TotalEstimate estimate) { m_totalEstimate = std::move(estimate); }
    quint64 totalBytes() const;
    quint64 bytesRead() const { return m_bytesRead; }
    // The semaphore the signals carry (for receivers that test the flow control).
    QSharedPointer<QSemaphore> semaphore() const { return m_semaphore; }

    // Takes one finished trace line of the import (the application's log file).
    using LineSink = std::function<void(const QString&)>;
    // The import driver hands its sink to the context of the strategy it runs, so that the
    // steps' own trace lines reach the same log as the driver's.
    void setLineSink(LineSink sink) { m_lineSink = std::move(sink); }
    // What watches the rows the import writes (Vtl15IeimWrittenRows); null, the default: none.
    // Not owned; set before the import begins.
    void setWrittenRows(Vtl15IeimWrittenRows* watch) { m_writtenRows = watch; }
    Vtl15IeimWrittenRows* writtenRows() const { return m_writtenRows; }
    // Writes "l:<line> <signature><text>" to the sink; without one, as a debug line of the
    // import's logging category (a trace is no fault, so it never reaches stderr in normal use).
    void traceLine(int line, const QString& signature, const QString& text = QString()) const;

signals:
    void signalProgressInfo(QSharedPointer<QSemaphore> spSsemaphoreAvailMessage,
                            quint64 ulBytesTotal, quint64 ulBytesNow);
    void signalProgressError(QSharedPointer<QSemaphore> spSsemaphoreAvailMessage,
                             quint64 ulBytesTotal, quint64 ulErrorSize, QString lastErrorMsg);
    // lengths: the settings' lengths in decimal, separated by ", ".
    void signalUnmatchedRecords(quint64 count, quint32 recordBytes, QString lengths);

private:
    // Worked out by m_totalEstimate while it is set.
    mutable quint64 m_bytesTotal = 0;
    mutable TotalEstimate m_totalEstimate;
    quint64 m_bytesRead = 0;
    // The bytes read at which progress looks at the clock and the permit again.
    quint64 m_nextLook = 0;
    QElapsedTimer m_sinceLastSignal;
    QSharedPointer<QSemaphore> m_semaphore;
    LineSink m_lineSink;
    Vtl15IeimWrittenRows* m_writtenRows = nullptr;
};

} // namespace Vtl15
