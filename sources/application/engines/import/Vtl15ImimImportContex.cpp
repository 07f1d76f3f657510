/*
 * Counts the bytes an import has read and turns them, and its errors, into signals for a receiver.
 * Progress and error notices share one permit: the sender takes it, the signal carries it, and the
 * receiver's release lets the next notice out. Unmatched-record notices and trace lines bypass it.
 */
#include "Vtl15ImimImportContex.h"

#include "ImportLogging.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QStringList>
#include <QtCore/QtDebug>

#include <algorithm>

namespace Vtl15 {

Vtl15ImimImportContex::Vtl15ImimImportContex(QObject* parent)
    : QObject(parent)
    , m_semaphore(new QSemaphore(1))
{
    // Queued receivers need the permit's type known to the meta-type system.
    qRegisterMetaType<QSharedPointer<QSemaphore>>();
}

Vtl15ImimImportContex::~Vtl15ImimImportContex() = default;

quint64 Vtl15ImimImportContex::totalBytes() const
{
    if (m_totalEstimate) {
        // The estimate is moved out and cleared before it is called, so it runs once, and a
        // totalBytes call from inside it returns the old total instead of recursing.
        const TotalEstimate estimate = std::move(m_totalEstimate);
        m_totalEstimate = nullptr;
        m_bytesTotal = estimate();
    }
    return m_bytesTotal;
}

void Vtl15ImimImportContex::progress(quint32 bytes)
{
    m_bytesRead += bytes;
    // Without a receiver nothing is shown: the total waits for one that asks for it (a probe's
    // strategy reports its end to nobody).
    if (m_totalEstimate
        && !isSignalConnected(QMetaMethod::fromSignal(&Vtl15ImimImportContex::signalProgressInfo)))
        return;
    // Once the total is reached the throttles below are skipped, though a taken permit still drops
    // the notice.
    if (m_bytesRead < totalBytes()) {
        if (m_bytesRead < m_nextLook)
            return;
        // After a look at 1000 bytes read, the next comes at 66536.
        m_nextLook = m_bytesRead + kProgressLookBytes;
        if (m_semaphore->available() == 0)
            return;
        if (m_sinceLastSignal.isValid() && m_sinceLastSignal.elapsed() <= kProgressIntervalMs)
            return;
    }
    m_sinceLastSignal.start();
    if (!m_semaphore->tryAcquire())
        return;
    // Bytes read can pass the total; the receiver then gets the total.
    emit signalProgressInfo(m_semaphore, totalBytes(), std::min(m_bytesRead, totalBytes()));
}

void Vtl15ImimImportContex::error(const QString& message, quint64 errorSize)
{
    if (!m_semaphore->tryAcquire(1, kErrorWaitMs))
        return;
    emit signalProgressError(m_semaphore, totalBytes(), errorSize, message);
}

void Vtl15ImimImportContex::unmatchedRecords(quint64 count, quint32 recordBytes,
                                             const QList<quint32>& lengths)
{
    QStringList texts;
    for (quint32 length : lengths)
        texts << QString::number(length);
    emit signalUnmatchedRecords(count, recordBytes, texts.join(QLatin1String(", ")));
}

void Vtl15ImimImportContex::traceLine(int line, const QString& signature, const QString& text) const
{
    const QString trace = QStringLiteral("l:%1 %2%3").arg(line).arg(signature, text);
    if (m_lineSink)
        m_lineSink(trace);
    else
        qCDebug(lcImport).noquote() << trace;
}

} // namespace Vtl15
