#include "Vtl15ImimImportContex.h"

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

void Vtl15ImimImportContex::progress(quint32 bytes)
{
    m_bytesRead += bytes;
    if (m_bytesRead < m_bytesTotal) {
        if (m_bytesRead < m_nextLook)
            return;
        m_nextLook = m_bytesRead + kProgressLookBytes;
        if (m_semaphore->available() == 0)
            return;
        if (m_sinceLastSignal.isValid() && m_sinceLastSignal.elapsed() <= kProgressIntervalMs)
            return;
    }
    m_sinceLastSignal.start();
    if (!m_semaphore->tryAcquire())
        return;
    emit signalProgressInfo(m_semaphore, m_bytesTotal, std::min(m_bytesRead, m_bytesTotal));
}

void Vtl15ImimImportContex::error(const QString& message, quint64 errorSize)
{
    if (!m_semaphore->tryAcquire(1, kErrorWaitMs))
        return;
    emit signalProgressError(m_semaphore, m_bytesTotal, errorSize, message);
}

void Vtl15ImimImportContex::traceLine(int line, const QString& signature, const QString& text) const
{
    const QString trace = QStringLiteral("l:%1 %2%3").arg(line).arg(signature, text);
    if (m_lineSink)
        m_lineSink(trace);
    else
        qWarning().noquote() << trace;
}

} // namespace Vtl15
